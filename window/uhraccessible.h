#pragma once

#include <QAccessibleWidget>

class AnnouncementAccessible;
class ClockFaceAccessible;
class TUhr;

// The window as a screen reader sees it: the menu bar, the clock face (one object
// holding the lamps in reading order), the input row, and the notification that
// tells the result of a click. The scroll area and its viewport that carry the
// form on screen are left out: they mean nothing to a listener.
class UhrAccessible : public QAccessibleWidget
{
public:
    explicit UhrAccessible(TUhr *uhr);
    ~UhrAccessible() override;

    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    ClockFaceAccessible *clockFace() const;
    AnnouncementAccessible *announcement() const;

private:
    QList<QAccessibleInterface *> children() const;

    TUhr *m_uhr;
    QAccessible::Id m_clockFace;
    QAccessible::Id m_announcement;
};

// The form's client area holds the lamps and the input row; assistive technology
// sees only the input row here, in the order it reads on screen, while the lamps
// belong to the face. Its parent is the window itself.
class InputRowAccessible : public QAccessibleWidget
{
public:
    InputRowAccessible(QWidget *client, TUhr *uhr);

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> controls() const;

    TUhr *m_uhr;
};

// Installs the interfaces above and those of the framework's components; call it
// before the window's first widget exists. Installing twice does no harm.
void installUhrAccessibility();

// The face's object in the accessibility layer.
ClockFaceAccessible *clockFaceAccessible(TUhr *uhr);

// Tells assistive technology that the time the face shows has changed.
void announceClockFaceName(TUhr *uhr);

// Speaks text through the window's notification.
void announce(TUhr *uhr, const QString &text);
