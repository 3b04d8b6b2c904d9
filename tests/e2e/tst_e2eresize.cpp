#include "x11driver.h"

#include <QTest>

// The window made small while a control out of the smaller view has the focus: the
// face stays where it was, fixed to the client area's top-left corner, and the next
// Tab still scrolls its control into view. Read from the pixels around the face's
// top-left lamp.
class TestE2EResize : public QObject
{
    Q_OBJECT

private slots:
    void resizingMovesNoLamp_data();
    void resizingMovesNoLamp();
};

void TestE2EResize::resizingMovesNoLamp_data()
{
    QTest::addColumn<QString>("keys"); // after Alt+B, which focuses the hour entry

    QTest::newRow("Alt+B") << QString();
    QTest::newRow("a step") << QStringLiteral("Up");
    QTest::newRow("Zeit anzeigen") << QStringLiteral("Tab Tab space");
}

void TestE2EResize::resizingMovesNoLamp()
{
    QFETCH(QString, keys);

    Program program;
    QVERIFY(program.start());
    program.focus();
    program.key(QStringLiteral("alt+b"));
    if (!keys.isEmpty())
        program.key(keys);
    // ShH41's top-left corner with the window around it, and the lamp's fill.
    const QRect cornerOfTheFace = QRect(30, 62, 90, 40).translated(0, program.clientTop());
    const auto corner = [&] { return program.shot().copy(cornerOfTheFace); };
    const QImage before = corner();
    QTRY_VERIFY(program.shot().height() > 300); // the window at its own size

    runTool(QStringLiteral("xdotool"), {"windowsize", program.window(), "200", "150"});
    QTRY_COMPARE(program.shot().size(), QSize(200, 150));
    // The view stays, though the focused control lies out of it (the row's top is at
    // 272), over the screenshots that follow: what the resize set off has run by then.
    for (int shot = 0; shot < 10; ++shot)
        QCOMPARE(corner(), before);

    program.key(QStringLiteral("Tab"));
    QTRY_VERIFY(corner() != before); // scrolled to the control that took the focus
}

QTEST_MAIN(TestE2EResize)
#include "tst_e2eresize.moc"
