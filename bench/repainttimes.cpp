// Prints when a window was repainted over the next seconds, as the X server saw it
// (the driver's X DAMAGE watch): one line per repaint, its start in seconds since the
// epoch, drawings less than 50 ms apart being one repaint. bench/clockcost.py times the
// live clock's seconds with it.
// Usage: kestaluhr-repainttimes WINDOW_ID SECONDS
#include "repaints.h"

#include <QDateTime>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID SECONDS\n", argv[0]);
        return 2;
    }
    RepaintWatch watch(QString::fromLocal8Bit(argv[1]));
    if (!watch.isWatching()) {
        std::fprintf(stderr, "%s: no X server with the DAMAGE extension\n", argv[0]);
        return 1;
    }
    const qint64 startMs = QDateTime::currentMSecsSinceEpoch();
    const auto repaints = watch.collect(int(QByteArray(argv[2]).toDouble() * 1000), 50);
    for (const RepaintWatch::Repaint &repaint : repaints)
        std::printf("%.3f\n", (double(startMs) + repaint.atMs) / 1000);
    return 0;
}
