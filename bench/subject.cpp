/*
 * Drives windows through the xdotool command, finding them by title and waiting for them to
 * appear.
 */
#include "subject.h"

#include <QProcess>

namespace {

bool xdotool(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // The search itself may wait forever, so the time-out is enforced here by killing it.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList searchFor(const Subject &subject)
{
    // The title is matched as a regular expression; the anchors reject longer titles that contain
    // it.
    return {"search", "--sync", "--onlyvisible", "--name", u'^' + subject.title + u'$'};
}

} // namespace

bool waitForWindow(const Subject &subject, int timeoutMs)
{
    return xdotool(searchFor(subject), timeoutMs);
}

void sendKeys(const Subject &subject, const QString &keys)
{
    // One chained command: the window found is the one focused and typed into. Spaces separate
    // keys.
    xdotool(searchFor(subject) + QStringList{"windowfocus", "--sync", "key", "--delay", "30"} + keys.split(u' '), 120000);
}
