/*
 * Checks a window for the expected controls by object name and type, searching its descendants at
 * every depth.
 */
#include "formcontrols.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

namespace formcontrols {

QStringList missingFrom(const QWidget &window)
{
    QStringList missing;
    for (const QString &name : inputRow) {
        if (!window.findChild<QWidget *>(name))
            missing << name;
    }
    // The name is in inputRow too: a missing label is listed twice, one that is another kind of
    // widget once.
    if (!window.findChild<QLabel *>(messageLine))
        missing << messageLine;
    for (const QString &name : {liveClock, examples, simulation}) {
        if (!window.findChild<QAction *>(name))
            missing << name;
    }
    return missing;
}

} // namespace formcontrols
