/*
 * Filters the whole application's events: a real key press or release is swallowed and copied
 * together with its target, and answer() posts the copies. Being not spontaneous, they pass the
 * filter on arrival. The application object must outlive this one.
 */
#include "heldkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

HeldKeys::HeldKeys()
{
    QCoreApplication::instance()->installEventFilter(this);
}

HeldKeys::~HeldKeys()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void HeldKeys::answer()
{
    // Empties the list first, so the next answer() does not meet these copies again.
    auto copies = std::exchange(m_copies, {});
    for (auto &[target, copy] : copies) {
        // The event queue owns a posted event, hence release(); the copy for a destroyed target is
        // dropped.
        if (target)
            QCoreApplication::postEvent(target, copy.release());
    }
    QCoreApplication::sendPostedEvents();
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !event->spontaneous())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    m_copies.emplace_back(watched, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                                               key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                                               key->isAutoRepeat(), key->count()));
    return true;
}
