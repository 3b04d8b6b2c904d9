#include "instructions.h"

#include "x11tools.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>


namespace {

// The subject run under callgrind, which writes its counts into numbered files, one
// each time it dumps them.
class UnderCallgrind
{
public:
    UnderCallgrind(const Launch &subject, const QStringList &options)
    {
        m_valgrind.setProcessEnvironment(environmentWith(subject.environment));
        m_valgrind.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        m_valgrind.start(QStringLiteral("valgrind"), QStringList{"--tool=callgrind", "--callgrind-out-file=" + outFile()}
                                                         + options + QStringList{subject.file});
        m_valgrind.waitForStarted();
    }

    ~UnderCallgrind()
    {
        m_valgrind.terminate();
        if (!m_valgrind.waitForFinished(30000))
            m_valgrind.kill();
        m_valgrind.waitForFinished();
    }

    // The instructions counted in a dump, once callgrind has written it whole (its
    // total comes last); nothing if it has not by the deadline.
    std::optional<double> instructionsIn(int dump, int timeoutMs) const
    {
        for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QThread::msleep(50)) {
            QFile file(outFile() + u'.' + QString::number(dump));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            while (!file.atEnd()) {
                const QByteArray line = file.readLine();
                if (line.startsWith("totals:") || line.startsWith("summary:"))
                    return line.mid(line.indexOf(':') + 1).trimmed().toDouble();
            }
        }
        return std::nullopt;
    }

    void control(const QString &command)
    {
        QProcess::execute(QStringLiteral("callgrind_control"), {command, QString::number(m_valgrind.processId())});
    }

private:
    QString outFile() const { return m_dir.filePath(QStringLiteral("callgrind.out")); }

    QTemporaryDir m_dir;
    QProcess m_valgrind;
};

} // namespace

std::optional<double> instructionsToFirstPaint(const Launch &subject)
{
    // The widgets' repaint manager paints and flushes every picture that reaches the
    // screen; callgrind writes its counts when the first has.
    const UnderCallgrind run(subject, {"--dump-after=QWidgetRepaintManager::paintAndFlush()"});
    return run.instructionsIn(1, 120000);
}

std::optional<double> instructionsPerTick(const Launch &subject, const QString &keys, int ticks)
{
    // Counted only once the mode runs; each timer event starts a new dump, so each
    // dump after the first holds one whole tick, painting included.
    UnderCallgrind run(subject, {"--instr-atstart=no", "--dump-before=QTimerEvent::QTimerEvent(int)"});
    const QString window = waitForWindow(subject.title, 120000);
    if (window.isEmpty())
        return std::nullopt;
    if (!keys.isEmpty()) {
        focusWindow(window);
        sendKeys(keys);
    }
    QThread::sleep(2); // the mode's first ticks
    run.control(QStringLiteral("--instr=on"));
    const bool ticked = run.instructionsIn(ticks + 1, 1000 * ticks * 10).has_value();
    run.control(QStringLiteral("--instr=off"));
    if (!ticked)
        return std::nullopt;
    double total = 0;
    for (int dump = 2; dump <= ticks + 1; ++dump) {
        const std::optional<double> tick = run.instructionsIn(dump, 10000);
        if (!tick)
            return std::nullopt;
        total += *tick;
    }
    return total / ticks;
}
