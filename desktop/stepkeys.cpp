#include "stepkeys.h"

#include "entry.h"
#include "panelbutton.h"
#include "qtworkaround.h"

#include <QKeyEvent>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "keypad keys reach the program behind a screen reader");

namespace desk {

StepKeys::StepKeys(fw::Entry *entry, fw::PanelButton *up, fw::PanelButton *down)
    : QObject(entry)
    , m_up(up)
    , m_down(down)
{
    entry->installEventFilter(this);
}

bool StepKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The bare arrow keys only; with Shift, Ctrl or Alt they keep whatever meaning they
    // had. Not the keypad's: a screen reader reviews the window with them, and Qt 6.4
    // hands a key that the screen reader answers for too late to the program as well.
    if (key->modifiers() != Qt::NoModifier)
        return false;
    fw::PanelButton *panel = key->key() == Qt::Key_Up ? m_up : key->key() == Qt::Key_Down ? m_down : nullptr;
    if (!panel)
        return false;
    // Held down, the key repeats and steps on, as repeated clicks would.
    panel->click();
    return true;
}

} // namespace desk
