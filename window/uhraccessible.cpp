#include "uhraccessible.h"

#include "announcementaccessible.h"
#include "clockfaceaccessible.h"
#include "formclient.h"
#include "panelbuttonaccessible.h"
#include "shape.h"
#include "uhr.h"

UhrAccessible::UhrAccessible(TUhr *uhr)
    : QAccessibleWidget(uhr, QAccessible::Window)
    , m_uhr(uhr)
    , m_clockFace(QAccessible::registerAccessibleInterface(new ClockFaceAccessible(uhr)))
    , m_announcement(QAccessible::registerAccessibleInterface(new AnnouncementAccessible(uhr)))
{
}

// The face and the notification belong to no widget of their own, so the
// accessibility cache would keep them forever: they go with the window.
UhrAccessible::~UhrAccessible()
{
    QAccessible::deleteAccessibleInterface(m_clockFace);
    QAccessible::deleteAccessibleInterface(m_announcement);
}

ClockFaceAccessible *UhrAccessible::clockFace() const
{
    return static_cast<ClockFaceAccessible *>(QAccessible::accessibleInterface(m_clockFace));
}

AnnouncementAccessible *UhrAccessible::announcement() const
{
    return static_cast<AnnouncementAccessible *>(QAccessible::accessibleInterface(m_announcement));
}

QList<QAccessibleInterface *> UhrAccessible::children() const
{
    QList<QAccessibleInterface *> children;
    if (QWidget *bar = m_uhr->menuWidget())
        children << QAccessible::queryAccessibleInterface(bar);
    children << clockFace();
    if (auto *client = m_uhr->findChild<fw::FormClient *>())
        children << QAccessible::queryAccessibleInterface(client);
    children << announcement();
    children.removeAll(nullptr);
    return children;
}

QAccessibleInterface *UhrAccessible::child(int index) const
{
    return children().value(index);
}

int UhrAccessible::childCount() const
{
    return int(children().size());
}

int UhrAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
}

// The input row's area is the whole client area, lamps included: the face is
// asked first, so that a point on a lamp finds the lamp.
QAccessibleInterface *UhrAccessible::childAt(int x, int y) const
{
    for (QAccessibleInterface *child : children()) {
        if (child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}

InputRowAccessible::InputRowAccessible(QWidget *client, TUhr *uhr)
    : QAccessibleWidget(client, QAccessible::Client)
    , m_uhr(uhr)
{
}

QAccessibleInterface *InputRowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_uhr);
}

// Hour steppers, hour entry, " : ", minute entry, " Uhr ", minute steppers, the
// button, the message line: left to right and top to bottom as the row reads.
QList<QWidget *> InputRowAccessible::controls() const
{
    static const char *const names[] = {"PnHplus", "PnHminus", "EdH", "LbD", "EdM", "LbUhr",
                                        "PnMplus", "PnMminus", "BtAufforderung", "LbAufforderung"};
    QList<QWidget *> controls;
    for (const char *name : names) {
        if (auto *control = widget()->findChild<QWidget *>(QLatin1StringView(name), Qt::FindDirectChildrenOnly))
            controls << control;
    }
    return controls;
}

QAccessibleInterface *InputRowAccessible::child(int index) const
{
    return QAccessible::queryAccessibleInterface(controls().value(index));
}

int InputRowAccessible::childCount() const
{
    return int(controls().size());
}

int InputRowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? int(controls().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
}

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

UhrAccessible *uhrAccessible(TUhr *uhr)
{
    return dynamic_cast<UhrAccessible *>(QAccessible::queryAccessibleInterface(uhr));
}

} // namespace

void installUhrAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(fw::panelButtonAccessibleFactory);
        QAccessible::installFactory(uhrAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ClockFaceAccessible *clockFaceAccessible(TUhr *uhr)
{
    UhrAccessible *window = uhrAccessible(uhr);
    return window ? window->clockFace() : nullptr;
}

// Nothing is built for assistive technology while none listens.
void announceClockFaceName(TUhr *uhr)
{
    if (!QAccessible::isActive())
        return;
    if (ClockFaceAccessible *face = clockFaceAccessible(uhr)) {
        QAccessibleEvent named(face, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

// Kept even while nobody listens (it costs a click nothing), so that a screen
// reader started later finds the last result on the notification.
void announce(TUhr *uhr, const QString &text)
{
    if (UhrAccessible *window = uhrAccessible(uhr))
        window->announcement()->announce(text);
}
