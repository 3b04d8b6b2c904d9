#pragma once

#include "widgetlessaccessible.h"

class TUhr;

// The clock face as one object for assistive technology: named by the time it
// shows ("13:17 Uhr"), with the 24 lamps as its children in the order a person
// reads the face (seconds lamp, then the rows top to bottom, each left to right).
// On screen the face is no widget of its own, so this object has none either.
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
