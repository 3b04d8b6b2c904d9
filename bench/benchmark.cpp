// Measures the clock against the baseline in the same X server, alternately: start-up
// to first paint, peak memory and CPU while ticking and idle, in time; start-up and
// ticks again in instructions, which do not vary with the load; then the simulation's
// rate and the lamps a live tick repaints.
// Usage: kestaluhr-bench PROGRAM BASELINE
#include "faceplace.h"
#include "figures.h"
#include "instructions.h"
#include "repaintcount.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

QTextStream out(stdout);

void printFontconfigCache()
{
    QElapsedTimer fc;
    fc.start();
    QProcess match;
    match.start(QStringLiteral("fc-match"), {"sans"});
    match.waitForFinished();
    out << "fontconfig cache: " << (fc.elapsed() < 100 ? "warm" : "COLD") << " (fc-match took " << fc.elapsed()
        << " ms)" << Qt::endl;
    // Start-up grows with the fonts installed: the figures hold for this many.
    QProcess list;
    list.start(QStringLiteral("fc-list"), {"--format", "%{file}\n"});
    list.waitForFinished();
    out << "installed fonts: " << list.readAllStandardOutput().count('\n') << Qt::endl << Qt::endl;
}

// How far the simulation keeps its promise of a minute every 200 ms, read from the
// first 1-minute lamp alone: it goes dark at every fifth minute, so from one such
// moment to the next five simulated minutes pass.
void printSimulationRate(const Launch &program)
{
    Program clock(program);
    if (!clock.startTimed()) {
        out << "simulation rate: the program did not start" << Qt::endl;
        return;
    }
    clock.focus();
    clock.key(QStringLiteral("alt+s"));
    const auto lit = [] { return pixelAtOwnPlace(QPoint(68, 236)) != faceSilver; };
    QElapsedTimer time;
    time.start();
    const auto nextDarkening = [&]() -> std::optional<double> {
        const qint64 giveUp = time.elapsed() + 5000;
        while (!lit() && time.elapsed() < giveUp)
            QThread::usleep(300);
        while (lit() && time.elapsed() < giveUp)
            QThread::usleep(300);
        if (time.elapsed() >= giveUp)
            return std::nullopt;
        return time.nsecsElapsed() / 1e6;
    };
    const std::optional<double> first = nextDarkening();
    std::optional<double> last = first;
    int fives = 0;
    while (last && *last - *first < 60000) {
        last = nextDarkening();
        ++fives;
    }
    if (!last) {
        out << "simulation rate: the first 1-minute lamp stopped changing" << Qt::endl;
        return;
    }
    const double seconds = (*last - *first) / 1000;
    const double msPerMinute = (*last - *first) / (5 * fives);
    out << Qt::endl
        << QStringLiteral("simulation rate: %1 minutes in %2 s, %3 ms per minute, %4 minutes per 60 s (promised 300, %5 % off)")
               .arg(5 * fives)
               .arg(seconds, 0, 'f', 3)
               .arg(msPerMinute, 0, 'f', 3)
               .arg(60000 / msPerMinute, 0, 'f', 2)
               .arg(100 * (60000 / msPerMinute - 300) / 300, 0, 'f', 3)
        << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const Launch program{.file = QString::fromLocal8Bit(argv[1])};
    const Launch baseline{.file = QString::fromLocal8Bit(argv[2]), .title = QStringLiteral("Baseline")};
    Launch idleBaseline = baseline;
    idleBaseline.environment = {"BASELINE_TIMER=off"};
    Launch secondlyBaseline = baseline;
    secondlyBaseline.environment = {"BASELINE_INTERVAL_MS=1000"};

    printFontconfigCache();
    printHeader();

    QList<double> memoryProgram, memoryBaseline;
    printFigure(measurePairs("start-up to first paint", "ms", "<= 1.10", 12, program, baseline,
                             [&](const Launch &subject, bool isProgram) -> std::optional<double> {
                                 Program run(subject);
                                 const std::optional<double> ms = run.startTimed();
                                 if (!ms)
                                     return std::nullopt;
                                 QThread::msleep(300);
                                 (isProgram ? memoryProgram : memoryBaseline).append(run.peakResidentMiB());
                                 return ms;
                             }));
    Figure memory{"peak resident memory", "MiB", memoryProgram, memoryBaseline, {}, "<= 1.05"};
    for (qsizetype i = 0; i < std::min(memoryProgram.size(), memoryBaseline.size()); ++i)
        memory.ratios.append(memoryProgram[i] / memoryBaseline[i]);
    printFigure(memory);

    const auto cpuOver30s = [](const QString &programKeys) {
        return [programKeys](const Launch &subject, bool isProgram) -> std::optional<double> {
            Program run(subject);
            if (!run.startTimed())
                return std::nullopt;
            if (isProgram) {
                run.focus();
                run.key(programKeys);
            }
            QThread::sleep(1);
            const double before = run.cpuMilliseconds();
            QThread::sleep(30);
            return run.cpuMilliseconds() - before;
        };
    };
    printFigure(measurePairs("CPU over 30 s, simulation vs ticking", "ms", "<= 1", 3, program, baseline, cpuOver30s("alt+s")));
    printFigure(measurePairs("CPU over 30 s, no timer running", "ms", "~ 1", 3, program, idleBaseline, cpuOver30s("alt+b")));

    const auto withDecimals = [](Figure figure, int decimals) {
        figure.decimals = decimals;
        return figure;
    };
    printFigure(withDecimals(measurePairs("start-up to first paint", "instructions", "<= 0.95", 3, program, baseline,
                                          [](const Launch &subject, bool) { return instructionsToFirstPaint(subject); }),
                             0));
    // One simulated hour, and one minute of the live clock, each against as many of
    // the baseline's ticks at the same period.
    printFigure(withDecimals(measurePairs("per simulated tick, over 60", "instructions", "<= 1.25", 1, program, baseline,
                                          [](const Launch &subject, bool isProgram) {
                                              return instructionsPerTick(subject, isProgram ? "alt+s" : "", 60);
                                          }),
                             0));
    printFigure(withDecimals(measurePairs("per live tick, over 60", "instructions", "<= 1.25", 1, program, secondlyBaseline,
                                          [](const Launch &subject, bool isProgram) {
                                              return instructionsPerTick(subject, isProgram ? "alt+a" : "", 60);
                                          }),
                             0));

    printSimulationRate(program);
    printLampsRepaintedPerLiveTick(program);
    return 0;
}
