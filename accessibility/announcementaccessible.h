#pragma once

#include "widgetlessaccessible.h"

// A notification through which the window tells a screen reader what a click has
// done. Orca 43 speaks a notification whenever one is shown, wherever the focus is,
// while it ignores new text on a label and (with Qt 6.4, which sends the object
// instead of the new text) a changed description. Orca reads the text only when it
// gets to the event, which may be after the next click: so each notification keeps
// the one text it was made with.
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
