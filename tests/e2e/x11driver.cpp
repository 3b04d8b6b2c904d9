#include "x11driver.h"

#include "lamppicture.h"
#include "lampplaces.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>

QString runTool(const QString &tool, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString waitForWindow(const QString &title, int timeoutMs)
{
    const QString pattern = u'^' + QRegularExpression::escape(title) + u'$';
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QString ids = runTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", pattern});
        if (!ids.isEmpty())
            return ids.split(u'\n').first();
        QThread::msleep(20);
    }
    return {};
}

bool windowGone(const QString &title)
{
    const QString pattern = u'^' + QRegularExpression::escape(title) + u'$';
    return runTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", pattern}).isEmpty();
}

QImage screenshot(const QString &windowId)
{
    return QGuiApplication::primaryScreen()->grabWindow(windowId.toULongLong()).toImage();
}

WindowPlace windowPlace(const QString &windowId)
{
    const QString info = runTool(QStringLiteral("xwininfo"), {"-id", windowId});
    const auto number = [&](const char *label) {
        return QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info).captured(1).toInt();
    };
    WindowPlace place{QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                            number("Height")),
                      {}};
    const QString extents = runTool(QStringLiteral("xprop"), {"-id", windowId, "_NET_FRAME_EXTENTS"}).section(u'=', 1);
    if (const QStringList e = extents.split(u',', Qt::SkipEmptyParts); e.size() == 4) // left, right, top, bottom
        place.extents = QMargins(e[0].toInt(), e[2].toInt(), e[1].toInt(), e[3].toInt());
    return place;
}

int clientTop(const QImage &window, int scale)
{
    for (int y = window.height() - 1; y >= 0; --y)
        if (window.pixelColor(40 * scale, y) == QColor(Qt::black))
            return y - (257 * scale - 1); // the 1-minute row's box ends at 257 in the client area
    return -1;
}

int clientTopFromFace(const QImage &window, int scale)
{
    const QColor black(Qt::black);
    const QColor silver(192, 192, 192);
    // ShH41's box: top-left corner at 40,72, top-right at 96,72, fill below.
    for (int y = 1; y + 20 * scale < window.height(); ++y)
        if (window.pixelColor(40 * scale, y) == black && window.pixelColor(96 * scale, y) == black
            && window.pixelColor(40 * scale, y - 1) != black && window.pixelColor(68 * scale, y + 20 * scale) == silver)
            return y - 72 * scale;
    return -1;
}

QString paintedLamps(const QImage &window, int clientTop, int scale)
{
    return lampPicture([&](int i) { return window.pixelColor(lampCentres()[i] * scale + QPoint(0, clientTop)); });
}

WindowManager::WindowManager() = default;

WindowManager::~WindowManager()
{
    if (m_openbox.state() != QProcess::NotRunning) {
        m_openbox.terminate();
        m_openbox.waitForFinished();
    }
}

bool WindowManager::start()
{
    const QString config = m_config.filePath(QStringLiteral("rc.xml"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<openbox_config xmlns=\"http://openbox.org/3.4/rc\"><keyboard/><mouse/></openbox_config>\n");
    file.close();
    // A window manager that ended before leaves its mark on the root window.
    runTool(QStringLiteral("xprop"), {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
    m_openbox.start(QStringLiteral("openbox"), {"--config-file", config, "--sm-disable"});
    if (!m_openbox.waitForStarted())
        return false;
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20))
        if (runTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains(u'#'))
            return true;
    return false;
}

Program::Program(const QStringList &wrapper, const QStringList &environment, int scale)
    : m_scale(scale)
{
    const QString program = qEnvironmentVariable("KESTALUHR_PROGRAM");
    if (wrapper.isEmpty()) {
        m_process.setProgram(program);
    } else {
        m_process.setProgram(wrapper.first());
        m_process.setArguments(wrapper.mid(1) + QStringList{program});
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &pair : environment)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    m_process.setProcessEnvironment(env);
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
    if (!m_process.waitForStarted())
        return false;
    m_window = waitForWindow(QStringLiteral("Kestaler Uhr"));
    if (m_window.isEmpty())
        return false;
    // The client area is found on the start picture, before any input row can show,
    // and only once the face is painted: an unpainted window is all black.
    const auto painted = [this](const QImage &image, int top) {
        return top > 0 && image.pixelColor(QPoint(40, 72) * m_scale + QPoint(0, top)) == QColor(Qt::black)
            && image.pixelColor(QPoint(68, 92) * m_scale + QPoint(0, top)) == QColor(192, 192, 192);
    };
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(10)) {
        const QImage image = shot();
        int top = ::clientTop(image, m_scale);
        if (!painted(image, top)) // the lower rows may lie off a small screen
            top = clientTopFromFace(image, m_scale);
        if (painted(image, top)) {
            m_clientTop = top;
            return true;
        }
    }
    return false;
}

void Program::focus()
{
    runTool(QStringLiteral("xdotool"), {"windowfocus", "--sync", m_window});
}

void Program::key(const QString &keys)
{
    runTool(QStringLiteral("xdotool"), QStringList{"key", "--delay", "30"} + keys.split(u' '));
}

void Program::type(const QString &text)
{
    runTool(QStringLiteral("xdotool"), {"type", "--delay", "30", text});
}

void Program::clickAt(QPoint client, int button)
{
    const QPoint at = client * m_scale + QPoint(0, clientTop());
    // No --sync: it waits for the pointer to move, forever when it is already there.
    // The server handles the move and the click in the order sent anyway.
    runTool(QStringLiteral("xdotool"), {"mousemove", "--window", m_window, QString::number(at.x()),
                                        QString::number(at.y()), "click", QString::number(button)});
}

int Program::windowsShown()
{
    const QString ids = runTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "^pKestaluhr$"});
    return ids.isEmpty() ? 0 : int(ids.split(u'\n').size());
}

int Program::exitCode(int timeoutMs)
{
    if (!m_process.waitForFinished(timeoutMs) || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

bool Program::closeErrorBox()
{
    const QString title = QStringLiteral("pkestaluhr"); // the application title
    const QString box = waitForWindow(title);
    if (box.isEmpty())
        return false;
    runTool(QStringLiteral("xdotool"), {"windowfocus", "--sync", box});
    runTool(QStringLiteral("xdotool"), {"key", "Return"});
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::msleep(20))
        if (windowGone(title))
            return true;
    return false;
}

double Program::residentMiB()
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return match.captured(1).toDouble() / 1024;
}

QString Program::errors()
{
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}
