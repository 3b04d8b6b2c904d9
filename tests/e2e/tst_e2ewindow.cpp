#include "x11driver.h"

#include "face.h"
#include "formplaces.h"
#include "foreignclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// The clock under openbox, in the example mode, with the hour entry focused.
struct ExampleUnderOpenbox {
    WindowManager openbox;
    Program program;

    bool start()
    {
        if (!openbox.start() || !program.start())
            return false;
        program.focus();
        program.key(QStringLiteral("alt+b"));
        program.clickAt(hourEntryPoint);
        return true;
    }
};

} // namespace

class TestE2EWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTwentyFourSilverLamps();
    void altPEndsTheProgram();
    void closingThroughTheWindowManagerEndsTheProgram();
    void entryContextMenuIsGerman();
    void errorBoxIsModalToTheClockWhileAnotherWindowIsActive();
    void errorBoxForALongPasteStaysOnTheScreen();
    void pasteFromAnotherProgramReachesTheBoxWhole_data();
    void pasteFromAnotherProgramReachesTheBoxWhole();
};

void TestE2EWindow::opensWithTwentyFourSilverLamps()
{
    Program program;
    QVERIFY(program.start());

    // Without a window manager the window is exactly where and as large as it asks.
    const QString info = runTool(QStringLiteral("xwininfo"), {"-id", program.window()});
    for (const QString &line : {QStringLiteral("Absolute upper-left X:  %1").arg(windowAtOwnPlace.x()),
                                QStringLiteral("Absolute upper-left Y:  %1").arg(windowAtOwnPlace.y()),
                                QStringLiteral("Width: %1").arg(windowAtOwnPlace.width()),
                                QStringLiteral("Height: %1").arg(windowAtOwnPlace.height())})
        QVERIFY2(info.contains(line), qPrintable(info));

    // The window carries its icon at the sizes drawn pixel by pixel, and larger ones for
    // title bars at higher scales.
    const QString icon = runTool(QStringLiteral("xprop"), {"-id", program.window(), "_NET_WM_ICON"});
    for (const QString &size : {QStringLiteral("Icon (16 x 16)"), QStringLiteral("Icon (24 x 24)"), QStringLiteral("Icon (32 x 32)"),
                                QStringLiteral("Icon (64 x 64)"), QStringLiteral("Icon (128 x 128)")})
        QVERIFY2(icon.contains(size), qPrintable(size));

    const QImage image = program.shot();
    QCOMPARE(image.size(), windowAtOwnPlace.size());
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
    runTool(QStringLiteral("wmctrl"), {"-c", clockTitle});
    QCOMPARE(program.exitCode(), 0);
}

// The toolkit's own texts are German, as the program's are, whatever the locale: in an
// entry's context menu the A of "Ausschneiden" cuts, where the English menu has no
// access key A at all. Hour 12 cut, the button finds the hour entry empty.
void TestE2EWindow::entryContextMenuIsGerman()
{
    Program program({}, {"LANG=en_US.UTF-8", "LANGUAGE=en", "LC_ALL="});
    QVERIFY(program.start());
    program.focus();
    program.key(QStringLiteral("alt+b"));
    program.clickAt(minuteEntryPoint);
    program.type(QStringLiteral("5"));
    program.clickAt(hourEntryPoint);
    program.type(QStringLiteral("12"));
    program.key(QStringLiteral("ctrl+a"));

    program.clickAt(hourEntryPoint, 3);
    QTRY_COMPARE(program.windowsShown(), 2);
    program.key(QStringLiteral("a"));
    QTRY_VERIFY2(program.windowsShown() == 1, "the key A left the menu open: no German \"Ausschneiden\" in it");
    program.clickAt(showButtonPoint);
    QTRY_COMPARE(paintedLamps(program.shot(), program.clientTop()), face(0, 5, 0));

    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);
}

// The error can come while the user works in another program: the box is still the
// clock's, transient for its window and modal, with no taskbar entry of its own.
void TestE2EWindow::errorBoxIsModalToTheClockWhileAnotherWindowIsActive()
{
    ExampleUnderOpenbox clock;
    QVERIFY(clock.start());
    Program &program = clock.program;
    program.type(QStringLiteral("abc"));

    QWidget otherProgram;
    otherProgram.setWindowTitle(QStringLiteral("Ein anderes Programm"));
    otherProgram.setGeometry(900, 700, 200, 100); // clear of the clock
    otherProgram.show();
    const QString other = waitForWindow(otherProgram.windowTitle());
    QVERIFY(!other.isEmpty());
    runTool(QStringLiteral("xdotool"), {"windowactivate", "--sync", other});
    QTRY_COMPARE(runTool(QStringLiteral("xdotool"), {"getactivewindow"}), other);

    // openbox here has no click-to-focus binding, so the click leaves the clock inactive.
    program.clickAt(showButtonPoint);
    const QString box = waitForWindow(QStringLiteral("pkestaluhr"));
    QVERIFY(!box.isEmpty());
    const QString transientFor = runTool(QStringLiteral("xprop"), {"-id", box, "WM_TRANSIENT_FOR"});
    QVERIFY2(transientFor.endsWith(QStringLiteral("0x") + QString::number(program.window().toULongLong(), 16)),
             qPrintable(transientFor + u' ' + program.window()));
    QVERIFY2(runTool(QStringLiteral("xprop"), {"-id", box, "_NET_WM_STATE"}).contains(QStringLiteral("_NET_WM_STATE_MODAL")),
             qPrintable(runTool(QStringLiteral("xprop"), {"-id", box, "_NET_WM_STATE"})));
    QVERIFY(program.closeErrorBox());
}

// A pasted text of 40,000 characters in many lines: the box, framed by the window
// manager, stays on the screen (it grew to 32,767 pixels before).
void TestE2EWindow::errorBoxForALongPasteStaysOnTheScreen()
{
    ExampleUnderOpenbox clock;
    QVERIFY(clock.start());
    Program &program = clock.program;

    // This test owns the clipboard and hands the text over while it waits below.
    QGuiApplication::clipboard()->setText(QStringLiteral("Zeile\n").repeated(6700));
    program.key(QStringLiteral("ctrl+v"));
    program.clickAt(showButtonPoint);
    QString box;
    QTRY_VERIFY_WITH_TIMEOUT(!(box = runTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^pkestaluhr$"})).isEmpty(), 20000);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect frame;
    QTRY_VERIFY_WITH_TIMEOUT(screen.contains(frame = windowPlace(box).frame()) && frame.height() > 50, 5000);
    QVERIFY(program.closeErrorBox());
}

QTEST_MAIN(TestE2EWindow)
#include "tst_e2ewindow.moc"

void TestE2EWindow::pasteFromAnotherProgramReachesTheBoxWhole_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("in one part") << qint64(200'000);
    QTest::newRow("in two parts") << qint64(300'000);
    QTest::newRow("ten megabytes") << qint64(10'000'000);
}

// A text copied in another program, pasted with Ctrl+V: the box complains of all of it,
// and its details, opened and copied with the keys, give all of it back.
void TestE2EWindow::pasteFromAnotherProgramReachesTheBoxWhole()
{
    QFETCH(qint64, bytes);
    ExampleUnderOpenbox clock;
    QVERIFY(clock.start());
    Program &program = clock.program;

    QString box;
    {
        ForeignClipboard copied(bytes);
        QVERIFY(copied.owned());
        program.key(QStringLiteral("ctrl+v"));
        program.clickAt(showButtonPoint);
        box = program.waitForErrorBox(30000);
        QVERIFY(!box.isEmpty());
        QVERIFY2(!copied.handedOver().isEmpty(), "the text was not handed over in full");
    }
    focusWindow(box);
    program.key(QStringLiteral("Tab"));   // from OK to the details' button
    program.key(QStringLiteral("space")); // which opens them
    program.key(QStringLiteral("Tab"));   // into them
    program.key(QStringLiteral("ctrl+a"));
    program.key(QStringLiteral("ctrl+c"));
    const QString complaint = QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(ForeignClipboard::text(bytes));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text() == complaint, 30000);
    QVERIFY(program.closeErrorBox());
}
