#include "telling.h"

namespace {

ScreenReaderStandIn &standIn()
{
    static ScreenReaderStandIn listener;
    return listener;
}

} // namespace

bool screenReaderListens()
{
    return standIn() || QAccessible::isActive();
}

void tellScreenReader(QAccessibleInterface *object, QAccessible::Event change)
{
    if (!object)
        return;
    if (standIn()) {
        standIn()(object, change);
    } else if (QAccessible::isActive()) {
        // updateAccessibility() does not take ownership, so the event can live on the stack.
        QAccessibleEvent event(object, change);
        QAccessible::updateAccessibility(&event);
    }
}

void listenInPlaceOfScreenReader(ScreenReaderStandIn listener)
{
    standIn() = std::move(listener);
}
