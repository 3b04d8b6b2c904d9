/*
 * Builds the tree of accessible objects for the clock window. Qt enters through
 * clockAccessibleFactory, which picks an interface by class name; the face and the notification
 * have no widget, so UhrAccessible takes them from the window's ClockAccessibility instead. Child
 * lists are worked out anew from the live window at each question, and a parent() here has to
 * agree with the list that names the object as a child. The window and the face share faceHasFocus
 * to settle which of them reports the focus.
 */
#include "clockaccessibles.h"

#include "clockaccessibility.h"
#include "spokenwords.h"
#include "uhr.h"

#include <algorithm>

namespace {

// Null for an object that is no widget and for a widget in another window; the factory then leaves
// both to Qt.
TUhr *uhrOf(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget ? qobject_cast<TUhr *>(widget->window()) : nullptr;
}

// Where a lamp stands in reading order; lampCount for an object that is no lamp.
std::size_t lampIndexOf(const TUhr &uhr, const QObject *object)
{
    // Held in one variable so that both iterators belong to the same container, even if Lampen()
    // returns a copy.
    const auto lampen = uhr.Lampen();
    return std::size_t(std::find(lampen.begin(), lampen.end(), object) - lampen.begin());
}

} // namespace

QWidget *rowHolder(const TUhr &uhr)
{
    // constFirst() needs a non-empty input row; the first control's parent stands for the holder
    // of them all.
    return uhr.Eingabezeile().constFirst()->parentWidget();
}

bool faceHasFocus(const TUhr &uhr)
{
    // focusWidget() goes on naming the child that last had the focus while the window is inactive,
    // hence the isActiveWindow() test.
    const QWidget *focus = uhr.focusWidget();
    return uhr.isVisible() && uhr.isActiveWindow() && (!focus || focus == &uhr);
}

WidgetlessAccessible::WidgetlessAccessible(QWidget *window)
    : m_window(window)
{
}

bool WidgetlessAccessible::isValid() const
{
    return true;
}

QObject *WidgetlessAccessible::object() const
{
    return nullptr;
}

QWindow *WidgetlessAccessible::window() const
{
    return m_window->windowHandle();
}

QAccessibleInterface *WidgetlessAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_window);
}

QAccessibleInterface *WidgetlessAccessible::child(int) const
{
    return nullptr;
}

int WidgetlessAccessible::childCount() const
{
    return 0;
}

int WidgetlessAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

// Looks among the children by their place on screen.
QAccessibleInterface *WidgetlessAccessible::childAt(int x, int y) const
{
    // childCount() and child() are virtual, so for the face this searches the lamps, although the
    // base class has no children. The first hit wins.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *found = child(i);
        if (found && found->rect().contains(x, y))
            return found;
    }
    return nullptr;
}

QAccessibleInterface *WidgetlessAccessible::focusChild() const
{
    return nullptr;
}

void WidgetlessAccessible::setText(QAccessible::Text, const QString &)
{
}

UhrAccessible::UhrAccessible(TUhr *uhr)
    : QAccessibleWidget(uhr, QAccessible::Window)
    , m_uhr(uhr)
{
}

QList<QAccessibleInterface *> UhrAccessible::children() const
{
    QList<QAccessibleInterface *> children;
    // Without a ClockAccessibility the face and the notification drop out, and the indexes shift:
    // with a menu bar, the bar is 0 and the row 1, whereas with the face in between the row is 2.
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    if (QWidget *bar = m_uhr->menuWidget())
        children << QAccessible::queryAccessibleInterface(bar);
    if (accessibility)
        children << accessibility->face();
    children << QAccessible::queryAccessibleInterface(rowHolder(*m_uhr));
    if (accessibility)
        children << accessibility->notification();
    // Nulls must go: childCount() would count them, and childAt() calls rect() on each entry
    // without a test.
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
    // Compares pointers, which works because Qt keeps one interface per widget and returns it
    // again; a stranger gives -1.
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

// The face has the focus that Qt gives the window itself.
QAccessible::State UhrAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Without a ClockAccessibility there is no face to take the focus over, so the window keeps
    // Qt's flag.
    if (ClockAccessibility::of(m_uhr) && faceHasFocus(*m_uhr))
        state.focused = false;
    return state;
}

QAccessibleInterface *UhrAccessible::focusChild() const
{
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    // The same test as in state(), so that the window names the face whenever it drops its own
    // flag.
    if (accessibility && faceHasFocus(*m_uhr))
        return accessibility->face();
    return QAccessibleWidget::focusChild();
}

ClockFaceAccessible::ClockFaceAccessible(TUhr *uhr)
    : WidgetlessAccessible(uhr)
    , m_uhr(uhr)
{
}

QAccessibleInterface *ClockFaceAccessible::child(int index) const
{
    const auto lampen = m_uhr->Lampen();
    if (index < 0 || std::size_t(index) >= lampen.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(lampen[std::size_t(index)]);
}

int ClockFaceAccessible::childCount() const
{
    return int(lampCount);
}

int ClockFaceAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const std::size_t lamp = child ? lampIndexOf(*m_uhr, child->object()) : lampCount;
    return lamp < lampCount ? int(lamp) : -1;
}

QString ClockFaceAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QString();
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    // What timeTold() gives goes first; while it is empty, the name is worked out from the lamps'
    // states instead.
    const QString told = accessibility ? accessibility->timeTold() : QString();
    return told.isEmpty() ? timeSaid(m_uhr->Zustaende()) : told;
}

QRect ClockFaceAccessible::rect() const
{
    // With no widget to measure, the area is the smallest rectangle round the lamps in screen
    // coordinates. The null QRect at the start adds nothing: lamps of 20 by 20 at (10, 10) and
    // (40, 10) give 50 by 20 at (10, 10).
    QRect extent;
    for (const fw::Shape *lamp : m_uhr->Lampen())
        extent |= QRect(lamp->mapToGlobal(QPoint(0, 0)), lamp->size());
    return extent;
}

QAccessible::Role ClockFaceAccessible::role() const
{
    return QAccessible::Grouping;
}

QAccessible::State ClockFaceAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !m_uhr->isVisible();
    state.readOnly = true;
    state.focusable = true;
    state.focused = faceHasFocus(*m_uhr);
    return state;
}

LampAccessible::LampAccessible(fw::Shape *lamp, TUhr *uhr)
    : QAccessibleWidget(lamp, QAccessible::Graphic)
    , m_uhr(uhr)
{
}

QAccessibleInterface *LampAccessible::parent() const
{
    // Must mirror ClockFaceAccessible::child(), or the way up from a lamp would not lead back to
    // the face that lists it.
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    return accessibility ? accessibility->face() : QAccessibleWidget::parent();
}

QString LampAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    const std::size_t lamp = lampIndexOf(*m_uhr, widget());
    // The bound keeps a widget that is no lamp from indexing past the states; its name is empty.
    return lamp < lampCount ? lampSaid(lamp, m_uhr->Zustaende()[lamp]) : QString();
}

InputRowAccessible::InputRowAccessible(QWidget *client, TUhr *uhr)
    : QAccessibleWidget(client, QAccessible::ToolBar)
    , m_uhr(uhr)
{
}

QAccessibleInterface *InputRowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_uhr);
}

QList<QWidget *> InputRowAccessible::controls() const
{
    // The message line comes last. Counting, indexing and searching all use this list, which keeps
    // their numbers in step.
    return m_uhr->Eingabezeile() << m_uhr->Meldezeile();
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

QString InputRowAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    return accessibility ? accessibility->rowSaid() : QString();
}

// The form's client area that holds the row stays on screen with the lamps: the row is
// hidden when its controls are.
QAccessible::State InputRowAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    if (accessibility && !accessibility->rowShows())
        state.invisible = true;
    return state;
}

AnnouncementAccessible::AnnouncementAccessible(QWidget *window, const QString &text)
    : WidgetlessAccessible(window)
    , m_text(text)
{
}

QString AnnouncementAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? m_text : QString();
}

QRect AnnouncementAccessible::rect() const
{
    // An empty rectangle contains no point, so the window's childAt() does not return a
    // notification.
    return {};
}

QAccessible::Role AnnouncementAccessible::role() const
{
    return QAccessible::Notification;
}

QAccessible::State AnnouncementAccessible::state() const
{
    QAccessible::State state;
    state.invisible = m_text.isEmpty() || !ownerWindow()->isVisible();
    state.readOnly = true;
    return state;
}

// Qt calls a factory with the object's own class name first, then with those of its base classes,
// until an interface comes back, which it keeps and deletes with the object. Null therefore means
// that Qt looks further.
QAccessibleInterface *clockAccessibleFactory(const QString &className, QObject *object)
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
