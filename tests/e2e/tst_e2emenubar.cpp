#include "x11driver.h"

#include <QTest>

#include <optional>

namespace {

// The columns of the menu bar that show the style's highlight (a clear blue), first to
// last; none if nothing is highlighted. The bar is the strip above the client area.
std::optional<std::pair<int, int>> highlighted(const QImage &shot, int barBottom)
{
    std::optional<std::pair<int, int>> span;
    for (int y = 1; y < barBottom - 1; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel.blue() - pixel.red() > 80 && pixel.blue() > 120)
                span = span ? std::pair(std::min(span->first, x), std::max(span->second, x)) : std::pair(x, x);
        }
    }
    return span;
}

QImage bar(const QImage &shot, int barBottom)
{
    return shot.copy(0, 0, shot.width(), barBottom);
}

} // namespace

// The menu bar walked by keyboard shows where it stands, entered by F10 or by Alt alone:
// each command reached is drawn highlighted, and in a window too narrow for all four
// the "»" button that holds a command reached is drawn pressed.
class TestE2EMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void walkShowsWhereItStands_data();
    void walkShowsWhereItStands();
};

void TestE2EMenuBar::walkShowsWhereItStands_data()
{
    QTest::addColumn<int>("width"); // 0: as the window opens
    QTest::addColumn<QString>("enter");
    QTest::addColumn<int>("inTheBar"); // the commands that fit on the bar

    QTest::newRow("full window, F10") << 0 << "F10" << 4;
    QTest::newRow("full window, Alt alone") << 0 << "alt" << 4;
    QTest::newRow("200 px, F10") << 200 << "F10" << 2;
    QTest::newRow("200 px, Alt alone") << 200 << "alt" << 2;
}

void TestE2EMenuBar::walkShowsWhereItStands()
{
    QFETCH(int, width);
    QFETCH(QString, enter);
    QFETCH(int, inTheBar);

    Program program;
    QVERIFY(program.start());
    program.focus();
    if (width > 0) {
        runTool(QStringLiteral("xdotool"), {"windowsize", program.window(), QString::number(width), "398"});
        QTRY_COMPARE(program.shot().width(), width);
    }
    const int top = program.clientTop();
    // A window just resized lays its bar out anew, "»" and all, and a loaded machine may
    // show it half done: the picture the walk must come back to is the one it settles on.
    QImage before;
    QTRY_VERIFY([&] {
        const QImage first = bar(program.shot(), top);
        QTest::qWait(150);
        before = bar(program.shot(), top);
        return before == first;
    }());
    QVERIFY(!highlighted(before, top));

    program.key(enter);
    QImage shown;
    QTRY_VERIFY((shown = bar(program.shot(), top)) != before);
    std::optional<std::pair<int, int>> span = highlighted(shown, top);
    QVERIFY2(span && span->first < 80, "the first command is not highlighted");

    QList<std::pair<int, int>> spans = {*span};
    for (int command = 1; command < 4; ++command) {
        const QImage last = shown;
        program.key(QStringLiteral("Right"));
        if (command <= inTheBar) // from one command behind the "»" to the next the bar stays
            QTRY_VERIFY((shown = bar(program.shot(), top)) != last);
        else
            QTRY_VERIFY(!highlighted(shown = bar(program.shot(), top), top));
        span = highlighted(shown, top);
        if (command < inTheBar) {
            QVERIFY2(span, qPrintable(QStringLiteral("command %1 is not highlighted").arg(command + 1)));
            QVERIFY2(span->first > spans.last().second, qPrintable(QStringLiteral("command %1").arg(command + 1)));
            spans << *span;
        } else {
            // Behind "»": the button, at the bar's right end, differs from how it looked before.
            QVERIFY2(!span, "a command in the bar is highlighted while the walk is behind the »");
            const QRect more(width - 24, 0, 24, top);
            QVERIFY2(shown.copy(more) != before.copy(more),
                     qPrintable(QStringLiteral("command %1 behind the » shows nothing").arg(command + 1)));
        }
    }
    // Escape leaves the bar as it was.
    program.key(QStringLiteral("Escape"));
    QTRY_COMPARE(bar(program.shot(), top), before);
}

QTEST_MAIN(TestE2EMenuBar)
#include "tst_e2emenubar.moc"
