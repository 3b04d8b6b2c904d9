/*
 * Starts a program, finds its window and face on the screen, and then sends it input and reads
 * back pictures, output and /proc figures. Either start() or startTimed() has to succeed first:
 * they set the window id and the client area's top, which focus(), clickAt() and shot() rely on.
 * start() searches screenshots for the face, while startTimed() watches one screen pixel and takes
 * the menu bar's height as given. Waiting is done by polling up to a deadline, and a failure comes
 * back as false, -1 or an empty value.
 */
#include "program.h"

#include "faceplace.h"
#include "x11tools.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

QProcessEnvironment environmentWith(const QStringList &pairs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Split at the first "=" only, so "A=b=c" sets A to "b=c".
    for (const QString &pair : pairs)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return environment;
}

Program::Program(Launch launch)
    : m_launch(std::move(launch))
{
    if (m_launch.wrapper.isEmpty()) {
        m_process.setProgram(m_launch.file);
    } else {
        // The wrapper's first entry is the command, and the program's path ends its arguments, so
        // whatever addArguments() appends later follows that path.
        m_process.setProgram(m_launch.wrapper.first());
        m_process.setArguments(m_launch.wrapper.mid(1) + QStringList{m_launch.file});
    }
    m_process.setProcessEnvironment(environmentWith(m_launch.environment));
}

Program::Program(const QStringList &wrapper, const QStringList &environment, int scale)
    : Program(Launch{.environment = environment, .wrapper = wrapper, .scale = scale})
{
}

Program::~Program()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void Program::addArguments(const QStringList &arguments)
{
    m_process.setArguments(m_process.arguments() + arguments);
}

bool Program::start()
{
    m_process.start();
    // The time-out applies to the window and then afresh to its face, so findFace() may take about
    // 20 seconds in all.
    return m_process.waitForStarted() && findFace(10000);
}

std::optional<double> Program::startTimed()
{
    // A face still showing from an earlier run would end the timing at once.
    if (!waitForNoFaceAtOwnPlace())
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    m_process.start();
    while (!faceAtOwnPlace()) {
        if (clock.elapsed() > 20000)
            return std::nullopt;
        QThread::usleep(500);
    }
    // Taken before the window is looked up, so that the lookup does not count.
    const double ms = clock.nsecsElapsed() / 1e6;
    // The baseline's face has no outlines to find it by; both stand at their own place.
    m_window = waitForWindow(m_launch.title);
    if (m_window.isEmpty())
        return std::nullopt;
    m_clientTop = menuBarAtOwnPlace;
    return ms;
}

bool Program::findFace(int timeoutMs)
{
    m_window = waitForWindow(m_launch.title, timeoutMs);
    if (m_window.isEmpty())
        return false;
    // The client area is found on the start picture, before any input row can show,
    // and only once the face is painted.
    const int scale = m_launch.scale;
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QThread::msleep(10)) {
        const QImage image = shot();
        const QColor unlit = m_launch.unlit;
        int top = ::clientTop(image, scale);
        // Both searches return -1 when they find nothing; facePainted() refuses any top that is
        // not above 0, so the loop tries again with a new screenshot.
        if (!facePainted(image, top, scale, unlit)) // the lower rows may lie off a small screen
            top = clientTopFromFace(image, scale, unlit);
        if (facePainted(image, top, scale, unlit)) {
            m_clientTop = top;
            return true;
        }
    }
    return false;
}

void Program::focus()
{
    focusWindow(m_window);
}

void Program::key(const QString &keys)
{
    sendKeys(keys);
}

void Program::type(const QString &text)
{
    runTool(QStringLiteral("xdotool"), {"type", "--delay", "30", text});
}

void Program::clickAt(QPoint client, int button)
{
    // Only the point is scaled, as the top is already in device pixels: at scale 2 with a top of
    // 42, the point 60,288 becomes 120,618.
    const QPoint at = client * m_launch.scale + QPoint(0, clientTop());
    // No --sync: it waits for the pointer to move, forever when it is already there.
    // The server handles the move and the click in the order sent anyway.
    runTool(QStringLiteral("xdotool"), {"mousemove", "--window", m_window, QString::number(at.x()),
                                        QString::number(at.y()), "click", QString::number(button)});
}

int Program::windowsShown()
{
    // The toolkit names a window's class after the program file.
    const QString windowClass = u'^' + QFileInfo(m_launch.file).fileName() + u'$';
    const QString ids = runTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", windowClass});
    // One id stands on each line; splitting an empty text would still give one entry, hence the
    // separate case for none.
    return ids.isEmpty() ? 0 : int(ids.split(u'\n').size());
}

QImage Program::shot()
{
    return screenshot(m_window);
}

int Program::exitCode(int timeoutMs)
{
    if (!m_process.waitForFinished(timeoutMs) || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

namespace {

const QString errorBoxTitle = QStringLiteral("pkestaluhr"); // the application title

} // namespace

QString Program::waitForErrorBox(int timeoutMs)
{
    return waitForWindow(errorBoxTitle, timeoutMs);
}

bool Program::closeErrorBox()
{
    const QString box = waitForErrorBox();
    if (box.isEmpty())
        return false;
    focusWindow(box);
    runTool(QStringLiteral("xdotool"), {"key", "Return"});
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::msleep(20))
        if (windowGone(errorBoxTitle))
            return true;
    return false;
}

QString Program::errors()
{
    // Reading empties the buffer, so a second call returns only what was written since.
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}

QString Program::readProc(const QString &file)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(m_process.processId()).arg(file));
    // A file that cannot be opened gives an empty text, which statusMiB() turns into -1 and
    // cpuMilliseconds() into 0.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

double Program::statusMiB(const QString &field)
{
    // "VmRSS: 20480 kB" gives 20480 / 1024 = 20 MiB.
    const auto match = QRegularExpression(field + QStringLiteral(":\\s+(\\d+) kB")).match(readProc("status"));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : -1;
}

double Program::residentMiB()
{
    return statusMiB(QStringLiteral("VmRSS"));
}

double Program::peakResidentMiB()
{
    return statusMiB(QStringLiteral("VmHWM"));
}

double Program::cpuMilliseconds()
{
    // The first field is the time spent on the CPU in nanoseconds: 250000000 gives 250 ms.
    return readProc("schedstat").section(u' ', 0, 0).toDouble() / 1e6;
}
