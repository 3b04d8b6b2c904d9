/*
 * Chooses an accessible interface for a control by its class name, and returns null for the rest
 * so that Qt goes on to its own.
 */
#include "controlaccessibles.h"

#include "buttonaccessible.h"
#include "entry.h"
#include "entryaccessible.h"
#include "messagelabel.h"
#include "panelbutton.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

QAccessibleInterface *controlAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(fw::PanelButton::staticMetaObject.className()))
        return new ButtonAccessible(static_cast<QAbstractButton *>(object));
    // A button with a menu stays with Qt's interface. Qt keeps the first interface made, so a menu
    // set later changes nothing.
    if (className == QLatin1StringView(QPushButton::staticMetaObject.className())
        && !static_cast<QPushButton *>(object)->menu())
        return new ButtonAccessible(static_cast<QAbstractButton *>(object));
    if (className == QLatin1StringView(fw::Entry::staticMetaObject.className()))
        return new EntryAccessible(static_cast<fw::Entry *>(object));
    if (className == QLatin1StringView(QLabel::staticMetaObject.className()) && isBoxMessage(object))
        return new MessageLabelAccessible(static_cast<QLabel *>(object));
    return nullptr;
}

void installControlAccessibles()
{
    // A local static is initialised once, even under concurrent calls, so the factory is not added
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(controlAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
