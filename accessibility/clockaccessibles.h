#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

class TUhr;

namespace fw {
class Shape;
}

// What assistive technology sees of the clock's window: the window with the menu bar,
// the face, the input row and the latest notification as its children. Qt's own
// interfaces serve the controls; these serve what Qt has no interface for.

// An object that assistive technology sees as a child of the window but that is no
// widget on screen. It has no focus and no text of its own; the window's
// ClockAccessibility registers it and deletes it with the window.
class WidgetlessAccessible : public QAccessibleInterface
{
public:
    explicit WidgetlessAccessible(QWidget *window);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void setText(QAccessible::Text kind, const QString &text) override;

protected:
    QWidget *ownerWindow() const { return m_window; }

private:
    QWidget *m_window;
};

// The window. The scroll area and its viewport that carry the form on screen are left
// out: they mean nothing to a listener. It has no description: a screen reader says
// one as the window becomes active, before the face, which names the time itself.
class UhrAccessible : public QAccessibleWidget
{
public:
    explicit UhrAccessible(TUhr *uhr);

    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessible::State state() const override;
    QAccessibleInterface *focusChild() const override;

private:
    QList<QAccessibleInterface *> children() const;

    TUhr *m_uhr;
};

// The clock face as one object, named by the time it shows as told ("13:17 Uhr",
// "Simulation, 13:17 Uhr"), with the 24 lamps as its children in the order a person
// reads the face (seconds lamp, then the rows top to bottom, each left to right). It
// stands for the keyboard focus while no control has it (faceHasFocus).
class ClockFaceAccessible : public WidgetlessAccessible
{
public:
    explicit ClockFaceAccessible(TUhr *uhr);

    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    TUhr *m_uhr;
};

// A lamp, named by its place and whether it is lit ("Fünf-Minuten-Lampe 3, leuchtet
// rot"); its parent is the face, not the form's client area that holds it on screen.
class LampAccessible : public QAccessibleWidget
{
public:
    LampAccessible(fw::Shape *lamp, TUhr *uhr);

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text kind) const override;

private:
    TUhr *m_uhr;
};

// The input row with the message line below it, in the order it reads on screen, as a
// tool bar named by the message and the time ("Bitte die Stunden und Minuten angeben,
// 0:00 Uhr"). A screen reader names a tool bar when the focus enters it and in
// where-am-I, never at a Tab stop inside it. On screen the form's client area holds it
// with the lamps, which belong to the face; its parent is the window.
class InputRowAccessible : public QAccessibleWidget
{
public:
    InputRowAccessible(QWidget *client, TUhr *uhr);

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

private:
    QList<QWidget *> controls() const;

    TUhr *m_uhr;
};

// A notification through which the window tells a screen reader what a click did.
// Orca 43 speaks a notification whenever one is shown, wherever the focus is, while it
// ignores new text on a label. Orca reads the text only when it gets to the event,
// which may be after the next click: so each notification keeps the one text it was
// made with.
class AnnouncementAccessible : public WidgetlessAccessible
{
public:
    AnnouncementAccessible(QWidget *window, const QString &text);

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const QString m_text;
};

// For QAccessible::installFactory: the interfaces above for the window, its lamps and
// its input row.
QAccessibleInterface *clockAccessibleFactory(const QString &className, QObject *object);

// The form's client area, which holds the input row (and the lamps) on screen: to
// assistive technology, the row.
QWidget *rowHolder(const TUhr &uhr);

// Whether the face stands for the keyboard focus: the window is active and no control
// has the focus (it is on the window itself, or nowhere, as at start). A screen reader
// whose focus is the bare window takes the control that the next key focuses as its
// focus silently (Orca 43 asks the window for its focused object as it presents a key),
// and the control's own focus event then says nothing: the face keeps it off the window.
bool faceHasFocus(const TUhr &uhr);
