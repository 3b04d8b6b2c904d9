#pragma once

#include <QAccessibleWidget>

namespace fw {
class PanelButton;
}

// What assistive technology sees of a panel button: a push button with a "Press"
// action, named by its accessible name (its caption if it has none). Pressing it
// this way never moves the keyboard focus.
class PanelButtonAccessible : public QAccessibleWidget
{
public:
    explicit PanelButtonAccessible(fw::PanelButton *panel);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    fw::PanelButton *panel() const;
};

// For QAccessible::installFactory: the interface above for every panel button.
QAccessibleInterface *panelButtonAccessibleFactory(const QString &className, QObject *object);
