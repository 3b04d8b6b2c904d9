#pragma once

#include <QAccessibleWidget>

class QAbstractButton;
class QLabel;

// A message box's message as assistive technology sees it: the label of the box's OK
// button. Orca 43 reads, as a box opens, the box's labels that label nothing, then
// the focused button with its description (where-am-I on the button reads the same),
// so a message that was both, a lone label and the button's description, was heard
// twice. As the button's label it is left out of the first and read with the button:
// heard once as the box opens ("… OK push button"), and again at where-am-I on OK.
class MessageLabelAccessible : public QAccessibleWidget
{
public:
    explicit MessageLabelAccessible(QLabel *label);

    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QLabel *label() const;
};

// Whether the object is a message box's message (Qt names that label "qt_msgbox_label").
bool isBoxMessage(const QObject *object);

// The message of the box whose OK button this is, or null.
QLabel *messageLabelling(const QAbstractButton *button);
