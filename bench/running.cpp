/*
 * Runs one subject as a child process, times it until the screen shows its face, and reads its
 * memory and processor use from /proc. Those readings need the process still alive, so they belong
 * between start and destruction.
 */
#include "running.h"

#include "screen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

Running::Running(const Subject &subject)
    : m_subject(subject)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the first = separates, so A=b=c sets A to b=c.
    for (const QString &pair : subject.environment)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(subject.program);
}

Running::~Running()
{
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished();
}

std::optional<double> Running::start()
{
    // A face left from an earlier run would otherwise be taken for this one's and end the timing
    // at once.
    if (!waitForBlankScreen())
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    m_process.start();
    while (clock.elapsed() < 20000) {
        if (facePainted())
            return clock.nsecsElapsed() / 1e6;
        QThread::usleep(500);
    }
    return std::nullopt;
}

QString Running::readProc(const QString &file)
{
    // An unreadable file gives an empty string, which both callers turn into 0.
    QFile f(QStringLiteral("/proc/%1/%2").arg(m_process.processId()).arg(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

double Running::peakResidentMiB()
{
    const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(readProc("status"));
    return match.captured(1).toDouble() / 1024;
}

double Running::cpuMilliseconds()
{
    // The first field is in nanoseconds: 2500000 gives 2.5.
    return readProc("schedstat").section(u' ', 0, 0).toDouble() / 1e6;
}
