#include "x11driver.h"

#include <QTest>

// The program reads no command line: the options the toolkit would otherwise take
// (a mirrored layout, another style, another platform) and a request for help leave
// the window exactly as it is without them.
class TestE2ECommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void argumentsChangeNothing_data();
    void argumentsChangeNothing();

private:
    QImage plainWindow;
};

static QString geometry(const QString &window)
{
    const QString info = runTool(QStringLiteral("xwininfo"), {"-id", window});
    QStringList lines;
    for (const QString &line : info.split(u'\n'))
        if (line.contains(QStringLiteral("Absolute upper-left")) || line.contains(QStringLiteral("Width:"))
            || line.contains(QStringLiteral("Height:")))
            lines.append(line.trimmed());
    return lines.join(u'\n');
}

// Without a window manager the window is exactly where and as large as it asks.
static const QString startGeometry = QStringLiteral("Absolute upper-left X:  %1\nAbsolute upper-left Y:  %2\nWidth: %3\nHeight: %4")
                                          .arg(windowAtOwnPlace.x())
                                          .arg(windowAtOwnPlace.y())
                                          .arg(windowAtOwnPlace.width())
                                          .arg(windowAtOwnPlace.height());

void TestE2ECommandLine::initTestCase()
{
    Program program;
    QVERIFY(program.start());
    QCOMPARE(geometry(program.window()), startGeometry);
    plainWindow = program.shot();
    program.focus();
    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);
}

void TestE2ECommandLine::argumentsChangeNothing_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("-style windows") << QStringList{"-style", "windows"};
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
    QTest::newRow("--help") << QStringList{"--help"};
}

void TestE2ECommandLine::argumentsChangeNothing()
{
    QFETCH(QStringList, arguments);

    Program program;
    program.addArguments(arguments);
    QVERIFY(program.start()); // a window on this X server, whatever the arguments say
    QCOMPARE(geometry(program.window()), startGeometry);
    const QImage shot = program.shot();
    QCOMPARE(shot.size(), plainWindow.size());
    QVERIFY2(shot == plainWindow, "the window differs from the one started without arguments");

    program.focus();
    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.errors(), QString());
}

QTEST_MAIN(TestE2ECommandLine)
#include "tst_e2ecommandline.moc"
