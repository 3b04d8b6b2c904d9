#pragma once

#include "widgetlessaccessible.h"

// A notification through which the window tells a screen reader what a click
// has done. Orca 43 speaks a notification whenever it is shown, wherever the
// focus is, while it ignores new text on a label and (with Qt 6.4, which sends
// the object instead of the new text) a changed description.
class AnnouncementAccessible : public WidgetlessAccessible
{
public:
    using WidgetlessAccessible::WidgetlessAccessible;

    // Sets the text and shows the notification again, which is what is spoken.
    void announce(const QString &text);

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QString m_text;
};
