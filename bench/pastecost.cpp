// What a long pasted text costs, the way a user meets it, for texts of 1 MB and 10 MB
// copied in another program (ForeignClipboard holds them on the X clipboard):
// in "Beispiele eingeben" a click into the hour entry and Ctrl+V paste the text, a
// click on "Zeit anzeigen" raises the error box, Tab and Space on its details button
// open the details. Timed from the key or click (xdotool's start included, some 10 ms):
// until the entry shows text on the screen, until the box's window is mapped, until
// the box has drawn into the room its details grow it by (X DAMAGE). The program's
// peak resident memory (VmHWM) is read before the paste and after each step. Every
// wait gives up after 60 s; a figure not taken is reported so.
// Usage: kestaluhr-pastecost PROGRAM
#include "foreignclipboard.h"
#include "formplaces.h"
#include "program.h"
#include "repaints.h"
#include "x11tools.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

QTextStream out(stdout);

constexpr int stepLimitMs = 60000;
const QList<qint64> textBytes{1'000'000, 10'000'000};

// Columns inside the hour entry's frame that hold a dark pixel: the text cursor makes
// one, a shown text many.
int inkedColumns(const Program &clock)
{
    const QRect inside = hourEntryFrame.adjusted(4, 4, -4, -4).translated(0, clock.clientTop());
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(clock.window().toULongLong(), inside.x(), inside.y(), inside.width(),
                                          inside.height())
                             .toImage();
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

// Whether the window has drawn below its old height since the last look: the box grows
// by its details at once, and shows what was beneath until it has painted them.
bool drawnBelow(RepaintWatch &watch, int height)
{
    for (const RepaintWatch::Repaint &repaint : watch.collect(20, 1))
        for (const QRect &rect : repaint.rects)
            if (rect.bottom() >= height)
                return true;
    return false;
}

// Seconds from the timer's start until the condition holds, polled; none after the limit.
std::optional<double> secondsUntil(const QElapsedTimer &since, const std::function<bool()> &condition)
{
    while (!condition()) {
        if (since.elapsed() > stepLimitMs)
            return std::nullopt;
        QThread::msleep(5);
    }
    return since.nsecsElapsed() / 1e9;
}

QString loadAverage()
{
    double load[1] = {-1};
    getloadavg(load, 1);
    return QString::number(load[0], 'f', 2);
}

QString seconds(std::optional<double> s)
{
    return s ? QStringLiteral("%1 s").arg(*s, 0, 'f', 2) : QStringLiteral("not within %1 s").arg(stepLimitMs / 1000);
}

// The peak's growth since before the paste, in MiB and per byte pasted.
QString growth(double peakMiB, double beforeMiB, qint64 bytes)
{
    const double grown = peakMiB - beforeMiB;
    return QStringLiteral("+%1 MiB (%2 x N)").arg(grown, 0, 'f', 1).arg(grown * 1024 * 1024 / bytes, 0, 'f', 1);
}

// One text pasted, its box raised and its details opened; the figures as one line.
QString pasteCost(const QString &program, qint64 bytes)
{
    Program clock(Launch{.file = program});
    if (!clock.start())
        return QStringLiteral("the program did not start");
    clock.focus();
    clock.key(QStringLiteral("alt+b"));
    clock.clickAt(hourEntryPoint);
    ForeignClipboard clipboard(bytes, stepLimitMs);
    if (!clipboard.owned())
        return QStringLiteral("the clipboard owner did not take the clipboard");
    if (inkedColumns(clock) > 2)
        return QStringLiteral("the hour entry was not empty before the paste");
    const double before = clock.peakResidentMiB();

    QElapsedTimer since;
    since.start();
    clock.key(QStringLiteral("ctrl+v"));
    const std::optional<double> paste = secondsUntil(since, [&] { return inkedColumns(clock) > 4; });
    QString line = QStringLiteral("paste %1").arg(seconds(paste));
    if (!paste)
        return line;
    const QString handedOver = clipboard.handedOver();
    line += handedOver.isEmpty() ? QStringLiteral(" (the text was not handed over in full)")
                                 : QStringLiteral(" (%1)").arg(handedOver);
    const double afterPaste = clock.peakResidentMiB();

    since.restart();
    clock.clickAt(showButtonPoint);
    const QString box = clock.waitForErrorBox(stepLimitMs);
    std::optional<double> shown;
    if (!box.isEmpty())
        shown = since.nsecsElapsed() / 1e9;
    line += QStringLiteral(", box %1").arg(seconds(shown));
    const double afterBox = clock.peakResidentMiB();
    std::optional<double> details;
    double afterDetails = afterBox;
    if (shown) {
        const int closedHeight = windowPlace(box).client.height();
        focusWindow(box);
        clock.key(QStringLiteral("Tab")); // from OK to the details button
        RepaintWatch watch(box);
        since.restart();
        clock.key(QStringLiteral("space"));
        details = secondsUntil(since, [&] { return drawnBelow(watch, closedHeight); });
        afterDetails = clock.peakResidentMiB();
    }
    line += QStringLiteral(", details %1; peak RSS %2 after the paste, %3 with the box, %4 with the details")
                .arg(seconds(details), growth(afterPaste, before, bytes), growth(afterBox, before, bytes),
                     growth(afterDetails, before, bytes));
    return line;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    out << "A text of N bytes pasted into the hour entry from another program, the error box and its details"
        << " (seconds from each key or click; the peak resident memory's growth from before the paste):" << Qt::endl;
    for (const qint64 bytes : textBytes) {
        const QString load = loadAverage();
        out << QStringLiteral("  N = %1 bytes (load %2): ").arg(bytes).arg(load) << pasteCost(program, bytes)
            << Qt::endl;
    }
    return 0;
}
