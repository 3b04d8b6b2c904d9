#pragma once

#include <QAccessibleWidget>

class TUhr;

// The window as a screen reader sees it: the menu bar, the clock face (one object
// holding the lamps in reading order), the input row, and the notification that
// tells the result of a click; its description is the time the face shows. The
// scroll area and its viewport that carry the form on screen are left out: they mean
// nothing to a listener.
class UhrAccessible : public QAccessibleWidget
{
public:
    explicit UhrAccessible(TUhr *uhr);

    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;

private:
    QList<QAccessibleInterface *> children() const;

    TUhr *m_uhr;
};
