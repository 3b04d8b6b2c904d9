#include "x11driver.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

// Where the window opens: its outer rectangle, frame and title bar included, is
// 369x398 at 192,107, moved and shrunk onto a screen that cannot hold it there; the
// lamps keep their places in the client area. Each case needs an X server of its own
// size, so placement() runs this program again in one, for placementHere().
class TestE2EPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void placementHere();
};

namespace {

const char caseVariable[] = "KESTALUHR_PLACEMENT";

QRect rectFrom(const QStringList &numbers, int first)
{
    return QRect(numbers[first].toInt(), numbers[first + 1].toInt(), numbers[first + 2].toInt(), numbers[first + 3].toInt());
}

} // namespace

void TestE2EPlacement::placement_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("client");

    // openbox's frame: 1 pixel left and right, 20 on top, 5 below.
    const QRect asked = windowAtOwnPlace;
    const QSize framedClient(367, 373);
    for (const bool managed : {false, true}) {
        const QString who = managed ? QStringLiteral("openbox, ") : QStringLiteral("no window manager, ");
        const QSize client = managed ? framedClient : asked.size();
        const auto row = [&](const char *name, const char *screen, const QRect &frame, const QSize &clientSize) {
            QTest::newRow(qPrintable(who + QLatin1String(name))) << screen << managed << frame << clientSize;
        };
        row("large screen", "1600x1200", asked, client);
        row("screen just big enough", "561x505", asked, client);
        row("one pixel too narrow", "560x505", asked.translated(-1, 0), client);
        row("one pixel too low", "561x504", asked.translated(0, -1), client);
        row("narrower than the window", "368x600", QRect(0, 107, 368, 398), client - QSize(1, 0));
        row("320x240", "320x240", QRect(0, 0, 320, 240), managed ? QSize(318, 215) : QSize(320, 240));
    }
}

void TestE2EPlacement::placement()
{
    QFETCH(QString, screen);
    QFETCH(bool, windowManager);
    QFETCH(QRect, frame);
    QFETCH(QSize, client);

    // Where the client area starts below the menu bar, measured here on a screen
    // that holds the whole window.
    int clientTop = -1;
    {
        Program reference;
        QVERIFY(reference.start());
        clientTop = reference.clientTop();
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(caseVariable),
                       QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                           .arg(windowManager)
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(client.width())
                           .arg(client.height())
                           .arg(clientTop));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("xvfb-run"),
                {"--auto-servernum", QStringLiteral("--server-args=-screen 0 %1x24 -nolisten tcp").arg(screen),
                 QCoreApplication::applicationFilePath(), "placementHere"});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("PASS   : TestE2EPlacement::placementHere()")), qPrintable(output));
}

void TestE2EPlacement::placementHere()
{
    if (!qEnvironmentVariableIsSet(caseVariable))
        QSKIP("run by placement() in an X server of the case's size");
    const QStringList expected = qEnvironmentVariable(caseVariable).split(u' ');
    const bool managed = expected[0] == u"1";
    const QRect frame = rectFrom(expected, 1);
    const QSize client(expected[5].toInt(), expected[6].toInt());
    const int clientTop = expected[7].toInt();

    WindowManager openbox;
    if (managed)
        QVERIFY(openbox.start());
    Program program;
    QVERIFY(program.start());

    // The window is placed again once the window manager has framed it.
    WindowPlace placement;
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20)) {
        placement = windowPlace(program.window());
        if (placement.frame() == frame && placement.client.size() == client)
            break;
    }
    QCOMPARE(placement.extents.isNull(), !managed);
    QCOMPARE(placement.frame(), frame);
    QCOMPARE(placement.client.size(), client);

    // The lamps stand where they stood, below the same menu bar.
    const QImage image = program.shot();
    QCOMPARE(program.clientTop(), clientTop);
    QCOMPARE(image.pixelColor(QPoint(40, 72 + clientTop)), QColor(Qt::black));
    QCOMPARE(image.pixelColor(QPoint(68, 92 + clientTop)), QColor(192, 192, 192));
    QCOMPARE(image.pixelColor(QPoint(164, 36 + clientTop)), QColor(192, 192, 192));
}

QTEST_MAIN(TestE2EPlacement)
#include "tst_e2eplacement.moc"
