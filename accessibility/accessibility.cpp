#include "accessibility.h"

#include "clockaccessibility.h"
#include "clockfaceaccessible.h"
#include "formclient.h"
#include "inputrowaccessible.h"
#include "lampaccessible.h"
#include "uhr.h"
#include "uhraccessible.h"

namespace {

TUhr *uhrOf(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget ? qobject_cast<TUhr *>(widget->window()) : nullptr;
}

QAccessibleInterface *uhrAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(TUhr::staticMetaObject.className()))
        return new UhrAccessible(static_cast<TUhr *>(object));
    TUhr *uhr = uhrOf(object);
    if (!uhr)
        return nullptr;
    if (className == QLatin1StringView(fw::Shape::staticMetaObject.className()))
        return new LampAccessible(static_cast<fw::Shape *>(object), uhr);
    if (className == QLatin1StringView(fw::FormClient::staticMetaObject.className()))
        return new InputRowAccessible(static_cast<QWidget *>(object), uhr);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(uhrAccessibleFactory);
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
