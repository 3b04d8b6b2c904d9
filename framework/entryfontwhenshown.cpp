/*
 * Holds font changes back from a hidden QLineEdit with an event filter and delivers a single one
 * when it next shows, however many came meanwhile.
 */
#include "entryfontwhenshown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace fw {

EntryFontWhenShown::EntryFontWhenShown(QLineEdit *entry)
    : QObject(entry)
    , m_entry(entry)
{
    entry->installEventFilter(this);
}

bool EntryFontWhenShown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry) {
        if (event->type() == QEvent::FontChange && !m_entry->isVisible()) {
            m_held = true;
            return true;
        }
        // The show event comes before the entry's first paint.
        if (event->type() == QEvent::Show && m_held) {
            m_held = false;
            // This event passes the same filter, since the entry already counts as visible during
            // its show event.
            QEvent fontChange(QEvent::FontChange);
            QCoreApplication::sendEvent(m_entry, &fontChange);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fw
