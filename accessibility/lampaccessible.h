#pragma once

#include <QAccessibleWidget>

class TUhr;

namespace fw {
class Shape;
}

// A lamp, named by its place and whether it is lit ("Fünf-Minuten-Lampe 3, leuchtet
// rot"), read off its colour when asked; its parent is the face, not the form's
// client area that holds it on screen.
class LampAccessible : public QAccessibleWidget
{
public:
    LampAccessible(fw::Shape *lamp, TUhr *uhr);

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text kind) const override;

private:
    TUhr *m_uhr;
};
