#include "panelbuttonaccessible.h"

#include "panelbutton.h"

#include <QMetaObject>

PanelButtonAccessible::PanelButtonAccessible(fw::PanelButton *panel)
    : QAccessibleWidget(panel, QAccessible::Button)
{
}

fw::PanelButton *PanelButtonAccessible::panel() const
{
    return static_cast<fw::PanelButton *>(widget());
}

QString PanelButtonAccessible::text(QAccessible::Text kind) const
{
    const QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty())
        return panel()->text();
    return text;
}

QStringList PanelButtonAccessible::actionNames() const
{
    return {pressAction()};
}

// The click is delivered from the event loop, as a mouse click would be: the
// caller (over D-Bus, a screen reader) gets its answer before the handler runs,
// and the panel's state at that moment decides whether it fires.
void PanelButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        QMetaObject::invokeMethod(panel(), &fw::PanelButton::click, Qt::QueuedConnection);
}

QAccessibleInterface *panelButtonAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(fw::PanelButton::staticMetaObject.className()))
        return new PanelButtonAccessible(static_cast<fw::PanelButton *>(object));
    return nullptr;
}
