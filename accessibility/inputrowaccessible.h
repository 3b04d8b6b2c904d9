#pragma once

#include <QAccessibleWidget>

class TUhr;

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
