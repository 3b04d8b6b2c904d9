// Measures the clock against the baseline in the same X server, alternately:
// start-up to first paint, peak memory, CPU while ticking and idle, the
// simulation's rate, instructions per simulation tick and lamps repainted per
// live tick. Usage: kestaluhr-bench PROGRAM BASELINE REPAINT_TEST
#include "x11driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

QTextStream out(stdout);

struct Subject {
    QString name;
    QString program;
    QStringList environment; // extra NAME=value pairs
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Silver at the first 5-hour lamp's centre means the window is mapped and its face painted.
bool facePainted()
{
    const QImage pixel = QGuiApplication::primaryScreen()->grabWindow(0, 192 + 68, 107 + 21 + 92, 1, 1).toImage();
    return pixel.pixelColor(0, 0) == QColor(192, 192, 192);
}

bool waitForBlankScreen()
{
    for (int i = 0; i < 500 && facePainted(); ++i)
        QThread::msleep(10);
    return !facePainted();
}

class Running
{
public:
    explicit Running(const Subject &subject)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &pair : subject.environment)
            environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        process.setProcessEnvironment(environment);
        process.setProgram(subject.program);
    }
    ~Running()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
    }

    // Starts the program and returns the milliseconds until its face was painted.
    std::optional<double> start()
    {
        if (!waitForBlankScreen())
            return std::nullopt;
        QElapsedTimer clock;
        clock.start();
        process.start();
        while (clock.elapsed() < 20000) {
            if (facePainted())
                return clock.nsecsElapsed() / 1e6;
            QThread::usleep(500);
        }
        return std::nullopt;
    }

    QString readProc(const QString &file)
    {
        QFile f(QStringLiteral("/proc/%1/%2").arg(process.processId()).arg(file));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    double peakResidentMiB()
    {
        const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(readProc("status"));
        return match.captured(1).toDouble() / 1024;
    }
    double cpuMilliseconds() { return readProc("schedstat").section(u' ', 0, 0).toDouble() / 1e6; }

    void keys(const QString &keys)
    {
        const QString window = waitForWindow(name());
        runTool("xdotool", {"windowfocus", "--sync", window});
        runTool("xdotool", QStringList{"key", "--delay", "30"} + keys.split(u' '));
    }
    QString name() const { return process.program().endsWith("baseline") ? "Baseline" : "Kestaler Uhr"; }

    QProcess process;
};

struct Figure {
    QString name;
    QString unit;
    QList<double> program, baseline, ratios;
    QString target;
};

void printFigure(const Figure &f)
{
    const auto summary = [](QList<double> v) {
        return QStringLiteral("%1 [%2..%3]")
            .arg(median(v), 0, 'f', 3)
            .arg(*std::min_element(v.begin(), v.end()), 0, 'f', 3)
            .arg(*std::max_element(v.begin(), v.end()), 0, 'f', 3);
    };
    out << QStringLiteral("%1 (%2)").arg(f.name, f.unit).leftJustified(42) << summary(f.program).leftJustified(28)
        << summary(f.baseline).leftJustified(28) << QString::number(median(f.ratios), 'f', 3).leftJustified(8) << f.target
        << Qt::endl;
}

// Runs both alternately, pairs times; measure returns one value for a started process.
Figure measurePairs(const QString &name, const QString &unit, const QString &target, int pairs, const Subject &program,
                    const Subject &baseline, const std::function<std::optional<double>(Running &, bool isProgram)> &measure)
{
    Figure figure{name, unit, {}, {}, {}, target};
    for (int i = 0; i < pairs; ++i) {
        std::optional<double> a, b;
        {
            Running run(program);
            a = measure(run, true);
        }
        {
            Running run(baseline);
            b = measure(run, false);
        }
        if (!a || !b) {
            out << name << ": a run failed, pair left out" << Qt::endl;
            continue;
        }
        figure.program.append(*a);
        figure.baseline.append(*b);
        figure.ratios.append(*a / *b);
    }
    return figure;
}

// Lamps counted row by row give back the time shown.
int minutesShown(const QString &lamps)
{
    const QStringList rows = lamps.split(u' ');
    const auto lit = [](const QString &row) { return int(row.size() - row.count(u'.')); };
    return 60 * (5 * lit(rows[1]) + lit(rows[2])) + 5 * lit(rows[3]) + lit(rows[4]);
}

// Waits for the next change of the lamps and returns when it came (ms on clock) and what they show.
std::pair<double, int> nextMinute(Program &program, const QElapsedTimer &clock)
{
    const QString before = paintedLamps(program.shot(), program.clientTop());
    for (;;) {
        const QString now = paintedLamps(program.shot(), program.clientTop());
        if (now != before)
            return {clock.nsecsElapsed() / 1e6, minutesShown(now)};
        QThread::usleep(300);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM BASELINE REPAINT_TEST\n", argv[0]);
        return 2;
    }
    const Subject program{"program", QString::fromLocal8Bit(argv[1]), {}};
    const Subject baseline{"baseline", QString::fromLocal8Bit(argv[2]), {}};
    const Subject idleBaseline{"baseline", QString::fromLocal8Bit(argv[2]), {"BASELINE_TIMER=off"}};
    qputenv("KESTALUHR_PROGRAM", argv[1]);

    QElapsedTimer fc;
    fc.start();
    runTool("fc-match", {"sans"});
    out << "fontconfig cache: " << (fc.elapsed() < 100 ? "warm" : "COLD") << " (fc-match took " << fc.elapsed()
        << " ms)" << Qt::endl << Qt::endl;

    out << QStringLiteral("figure").leftJustified(42) << QStringLiteral("program: median [min..max]").leftJustified(28)
        << QStringLiteral("baseline: median [min..max]").leftJustified(28) << QStringLiteral("ratio").leftJustified(8)
        << "target" << Qt::endl;

    QList<double> memoryProgram, memoryBaseline, memoryRatios;
    Figure startup = measurePairs("start-up to first paint", "ms", "<= 1.10", 12, program, baseline,
                                  [&](Running &run, bool isProgram) -> std::optional<double> {
                                      const auto ms = run.start();
                                      if (!ms)
                                          return std::nullopt;
                                      QThread::msleep(300);
                                      (isProgram ? memoryProgram : memoryBaseline).append(run.peakResidentMiB());
                                      return ms;
                                  });
    printFigure(startup);
    for (qsizetype i = 0; i < std::min(memoryProgram.size(), memoryBaseline.size()); ++i)
        memoryRatios.append(memoryProgram[i] / memoryBaseline[i]);
    printFigure({"peak resident memory", "MiB", memoryProgram, memoryBaseline, memoryRatios, "<= 1.10"});

    const auto cpuOver30s = [](const QString &programKeys) {
        return [programKeys](Running &run, bool isProgram) -> std::optional<double> {
            if (!run.start())
                return std::nullopt;
            if (isProgram)
                run.keys(programKeys);
            QThread::sleep(1);
            const double before = run.cpuMilliseconds();
            QThread::sleep(30);
            return run.cpuMilliseconds() - before;
        };
    };
    printFigure(measurePairs("CPU over 30 s, simulation vs ticking", "ms", "<= 1.25", 3, program, baseline, cpuOver30s("alt+s")));
    printFigure(measurePairs("CPU over 30 s, no timer running", "ms", "~ 1", 3, program, idleBaseline, cpuOver30s("alt+b")));

    {
        Program clock;
        clock.start();
        clock.focus();
        clock.key("alt+s");
        QElapsedTimer time;
        time.start();
        const auto [startMs, startMinutes] = nextMinute(clock, time);
        QThread::msleep(59800);
        const auto [endMs, endMinutes] = nextMinute(clock, time);
        const double msPerMinute = (endMs - startMs) / (endMinutes - startMinutes);
        out << Qt::endl
            << QStringLiteral("simulation rate: %1 minutes in %2 s, %3 ms per minute, %4 minutes per 60 s (promised 300, %5 % off)")
                   .arg(endMinutes - startMinutes)
                   .arg((endMs - startMs) / 1000, 0, 'f', 3)
                   .arg(msPerMinute, 0, 'f', 3)
                   .arg(60000 / msPerMinute, 0, 'f', 2)
                   .arg(100 * (60000 / msPerMinute - 300) / 300, 0, 'f', 3)
            << Qt::endl;
        clock.key("alt+p");
    }

    {
        // Instructions per simulation tick: callgrind counts only while switched on.
        const QString outFile = QStringLiteral("/tmp/kestaluhr-callgrind.%1").arg(QCoreApplication::applicationPid());
        QProcess valgrind;
        valgrind.start("valgrind", {"--tool=callgrind", "--instr-atstart=no", "--callgrind-out-file=" + outFile, argv[1]});
        const QString window = waitForWindow("Kestaler Uhr", 120000);
        runTool("xdotool", {"windowfocus", "--sync", window});
        runTool("xdotool", {"key", "alt+s"});
        QThread::sleep(3);
        const QString pid = QString::number(valgrind.processId());
        const int top = clientTop(screenshot(window));
        const int before = minutesShown(paintedLamps(screenshot(window), top));
        runTool("callgrind_control", {"--instr=on", pid}, 60000);
        QThread::sleep(10);
        runTool("callgrind_control", {"--instr=off", pid}, 60000);
        const int after = minutesShown(paintedLamps(screenshot(window), top));
        runTool("callgrind_control", {"--dump", pid}, 60000);
        runTool("xdotool", {"key", "alt+p"});
        valgrind.waitForFinished(60000);
        const QString totals = runTool("sh", {"-c", "callgrind_annotate " + outFile + ".1 | grep 'PROGRAM TOTALS'"});
        const double instructions = totals.section(u' ', 0, 0).remove(u',').toDouble();
        runTool("sh", {"-c", "rm -f " + outFile + "*"});
        const int ticks = after - before;
        out << QStringLiteral("instructions per simulation tick (callgrind, %1 ticks): %2").arg(ticks).arg(ticks > 0 ? instructions / ticks : 0, 0, 'f', 0)
            << Qt::endl;
    }

    const QString repaint = runTool(QString::fromLocal8Bit(argv[3]), {"-platform", "offscreen"}, 60000);
    for (const QString &line : repaint.split(u'\n'))
        if (line.contains("repainted"))
            out << line.section(QStringLiteral("QINFO  : "), 1).section(u')', 1).trimmed() << Qt::endl;
    return 0;
}
