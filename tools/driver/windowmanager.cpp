/*
 * Runs openbox as a child process for the object's lifetime and treats it as ready once its mark
 * appears on the root window.
 */
#include "windowmanager.h"

#include "x11tools.h"

#include <QDeadlineTimer>
#include <QThread>

WindowManager::~WindowManager()
{
    if (m_openbox.state() != QProcess::NotRunning) {
        m_openbox.terminate();
        m_openbox.waitForFinished();
    }
}

bool WindowManager::start()
{
    // A window manager that ended before leaves its mark on the root window.
    runTool(QStringLiteral("xprop"), {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
    m_openbox.start(QStringLiteral("openbox"), {"--config-file", QStringLiteral(KESTALUHR_OPENBOX_CONFIG), "--sm-disable"});
    if (!m_openbox.waitForStarted())
        return false;
    // A set property prints as "window id # 0x...", an absent one without the #, so that sign ends
    // the wait.
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20))
        if (runTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains(u'#'))
            return true;
    return false;
}
