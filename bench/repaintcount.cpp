/*
 * Starts the clock, switches its mode by key, then collects its repaints and prints a histogram of
 * how many lamps each one covered. The watch is created only after the start-up pictures are past,
 * so they stay out of the counts.
 */
#include "repaintcount.h"

#include "lampplaces.h"
#include "repaints.h"

#include <QMap>
#include <QTextStream>
#include <QThread>

namespace {

// The lamps whose centre a repaint drew over.
int lampsIn(const RepaintWatch::Repaint &repaint, int clientTop)
{
    // Each lamp counts at most once, even where several rectangles of one repaint overlap its
    // centre. The centres are moved down by clientTop to match the rectangles' coordinates.
    int lamps = 0;
    for (const QPoint &centre : lampCentres()) {
        const QPoint at = centre + QPoint(0, clientTop);
        lamps += std::any_of(repaint.rects.begin(), repaint.rects.end(), [&](const QRect &r) { return r.contains(at); });
    }
    return lamps;
}

} // namespace

void printLampsRepaintedPerLiveTick(const Launch &clock)
{
    QTextStream out(stdout);
    Program program(clock);
    if (!program.start()) {
        out << "lamps repainted per live tick: the program did not start" << Qt::endl;
        return;
    }
    program.focus();
    program.key(QStringLiteral("alt+a"));
    QThread::sleep(2); // past the mode's first picture
    RepaintWatch watch(program.window());
    if (!watch.isWatching()) {
        out << "lamps repainted per live tick: the X server reports no damage" << Qt::endl;
        return;
    }
    const int seconds = 62;
    QMap<int, int> ticksByLamps;
    // A repaint that misses every centre is counted too, under 0 lamps. The map keeps its keys
    // sorted, so the printed list runs from few lamps to many.
    for (const RepaintWatch::Repaint &repaint : watch.collect(seconds * 1000, 300))
        ++ticksByLamps[lampsIn(repaint, program.clientTop())];
    QStringList counts;
    for (auto it = ticksByLamps.cbegin(); it != ticksByLamps.cend(); ++it)
        counts.append(QStringLiteral("%1 lamp(s) on %2 tick(s)").arg(it.key()).arg(it.value()));
    out << QStringLiteral("lamps repainted per live tick over %1 s: %2 (target: 1, and 2 or more at a new minute)")
               .arg(seconds)
               .arg(counts.isEmpty() ? QStringLiteral("no repaint seen") : counts.join(QStringLiteral(", ")))
        << Qt::endl;
}
