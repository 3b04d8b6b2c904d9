#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// A push button as assistive technology sees it, pressed at every Press. Qt 6.4's own
// button interface presses by animateClick(): the click comes 100 ms later, and every
// Press inside those 100 ms merges into that one click, so a switch-access or voice
// tool that presses quickly loses presses. Here each Press queues one click of its
// own: the caller gets its answer first, and the click comes at the next turn of the
// event loop. The mouse and the keys press the button as before.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QAbstractButton *button() const;
};
