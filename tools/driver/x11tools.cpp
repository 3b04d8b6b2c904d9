/*
 * Drives X windows through command-line tools, one short process per call, and reads pixels
 * through Qt's primary screen. Window ids travel as the text xdotool prints, so what waitForWindow
 * returns can go straight to the functions that take an id.
 */
#include "x11tools.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

namespace {

QString visibleWindows(const QString &title)
{
    // xdotool reads the name as a regular expression: escaped and anchored, "Uhr" does not match
    // "Uhr 2".
    const QString pattern = u'^' + QRegularExpression::escape(title) + u'$';
    return runTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", pattern});
}

} // namespace

QString runTool(const QString &tool, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(tool, arguments);
    // False also when the tool could not start; after a time-out the second wait lets the killed
    // process end before its QProcess is destroyed.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString waitForWindow(const QString &title, int timeoutMs)
{
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QThread::msleep(20))
        if (const QString ids = visibleWindows(title); !ids.isEmpty())
            return ids.split(u'\n').first();
    return {};
}

bool windowGone(const QString &title)
{
    // A window that exists but is hidden counts as gone, since only visible ones are searched.
    return visibleWindows(title).isEmpty();
}

void focusWindow(const QString &windowId)
{
    runTool(QStringLiteral("xdotool"), {"windowfocus", "--sync", windowId});
}

void sendKeys(const QString &keys)
{
    runTool(QStringLiteral("xdotool"), QStringList{"key", "--delay", "30"} + keys.split(u' '));
}

QImage screenshot(const QString &windowId)
{
    // The id must be decimal: "0x1a" would parse to 0, which stands for the whole screen.
    return QGuiApplication::primaryScreen()->grabWindow(windowId.toULongLong()).toImage();
}

QColor screenPixel(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

WindowPlace windowPlace(const QString &windowId)
{
    const QString info = runTool(QStringLiteral("xwininfo"), {"-id", windowId});
    // A label that is not found gives 0; the optional minus covers windows that begin left of or
    // above the screen.
    const auto number = [&](const char *label) {
        return QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info).captured(1).toInt();
    };
    WindowPlace place{QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                            number("Height")),
                      {}};
    const QString extents = runTool(QStringLiteral("xprop"), {"-id", windowId, "_NET_FRAME_EXTENTS"}).section(u'=', 1);
    // QMargins wants left, top, right, bottom, hence the swapped indices: "1, 2, 20, 5" becomes
    // QMargins(1, 20, 2, 5).
    if (const QStringList e = extents.split(u',', Qt::SkipEmptyParts); e.size() == 4) // left, right, top, bottom
        place.extents = QMargins(e[0].toInt(), e[2].toInt(), e[1].toInt(), e[3].toInt());
    return place;
}
