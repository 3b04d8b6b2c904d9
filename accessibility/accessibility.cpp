#include "accessibility.h"

#include "clockaccessibility.h"
#include "clockaccessibles.h"
#include "controlaccessibles.h"
#include "namechange.h"
#include "qtworkaround.h"
#include "uhr.h"

#include <QAccessible>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "an update handler only while a screen reader listens");

namespace {

QAccessible::UpdateHandler passOn = nullptr; // the handler installed before ours, if any

// Qt hands an event to the screen reader's bridge only while no handler is installed.
void toScreenReader(QAccessibleEvent *event)
{
    if (passOn) {
        passOn(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(clockUpdateHandler);
    // A control's caption, not the face's name: the face, which may have the focus,
    // names each new time told, which a listener asks for rather than hears.
    if (event->type() == QAccessible::NameChanged && event->object())
        tellNameChanged(event->accessibleInterface());
}

} // namespace

void clockUpdateHandler(QAccessibleEvent *event)
{
    const auto *widget = qobject_cast<QWidget *>(event->object());
    ClockAccessibility *accessibility = widget ? ClockAccessibility::of(qobject_cast<TUhr *>(widget->window()))
                                               : nullptr;
    if (!accessibility || !accessibility->holdsBack(event, toScreenReader))
        toScreenReader(event);
}

void installAccessibility()
{
    static const bool installed = [] {
        installControlAccessibles();
        QAccessible::installFactory(clockAccessibleFactory);
        passOn = QAccessible::installUpdateHandler(clockUpdateHandler);
        return true;
    }();
    Q_UNUSED(installed);
}

ClockAccessibility *attachAccessibility(TUhr &uhr)
{
    installAccessibility();
    if (ClockAccessibility *attached = ClockAccessibility::of(&uhr))
        return attached;
    return new ClockAccessibility(&uhr);
}

bool screenReaderListens()
{
    return passOn || QAccessible::isActive();
}

void tellScreenReader(QAccessibleInterface *object, QAccessible::Event change)
{
    if (!object || !screenReaderListens())
        return;
    QAccessibleEvent event(object, change);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
    else
        clockUpdateHandler(&event);
}
