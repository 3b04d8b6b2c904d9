#include "x11driver.h"

#include <QTest>

class TestE2EWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTwentyFourSilverLamps();
    void altPEndsTheProgram();
    void closingThroughTheWindowManagerEndsTheProgram();
};

void TestE2EWindow::opensWithTwentyFourSilverLamps()
{
    Program program;
    QVERIFY(program.start());

    // Without a window manager the window is exactly where and as large as it asks.
    const QString info = runTool(QStringLiteral("xwininfo"), {"-id", program.window()});
    QVERIFY2(info.contains(QStringLiteral("Absolute upper-left X:  192")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Absolute upper-left Y:  107")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Width: 369")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Height: 398")), qPrintable(info));

    // The window carries its 32x32 icon.
    const QString icon = runTool(QStringLiteral("xprop"), {"-id", program.window(), "_NET_WM_ICON"});
    QVERIFY2(icon.contains(QStringLiteral("Icon (32 x 32)")), qPrintable(icon.left(200)));

    const QImage image = program.shot();
    QCOMPARE(image.size(), QSize(369, 398));
    const int top = program.clientTop();
    QVERIFY2(top > 10 && top < 40, qPrintable(QString::number(top))); // below a menu bar
    QCOMPARE(paintedLamps(image, top), QStringLiteral(". .... .... ........... ...."));

    // Outlines along each box's edge: the corners of the lamp rows and the seconds lamp's extremes.
    const QColor black(Qt::black);
    for (const QPoint corner : {QPoint(40, 72), QPoint(296, 112), QPoint(40, 168), QPoint(296, 208), QPoint(56, 168),
                                QPoint(280, 208), QPoint(240, 216), QPoint(296, 256), QPoint(164, 8), QPoint(136, 36),
                                QPoint(192, 36), QPoint(164, 64)})
        QCOMPARE(image.pixelColor(corner + QPoint(0, top)), black);

    // Nothing of the hidden input row shows: its place is plain background.
    const QColor background = image.pixelColor(10, top + 300);
    for (const QPoint place : {QPoint(60, 288), QPoint(250, 284), QPoint(24, 280), QPoint(160, 300)})
        QCOMPARE(image.pixelColor(place + QPoint(0, top)), background);
}

void TestE2EWindow::altPEndsTheProgram()
{
    Program program;
    QVERIFY(program.start());
    program.focus();
    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);
}

void TestE2EWindow::closingThroughTheWindowManagerEndsTheProgram()
{
    WindowManager openbox;
    QVERIFY(openbox.start());

    Program program;
    QVERIFY(program.start());
    runTool(QStringLiteral("wmctrl"), {"-c", "Kestaler Uhr"});
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(TestE2EWindow)
#include "tst_e2ewindow.moc"
