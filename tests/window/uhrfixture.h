#pragma once

#include "uhr.h"

#include <QStringList>
#include <QTest>

// The lamps' names in the order the window sets their colours.
extern const QStringList lampNames;

template<typename Component>
Component *component(const QWidget &uhr, const QString &name)
{
    auto *found = uhr.findChild<Component *>(name);
    if (!found)
        qFatal("no component %s", qPrintable(name));
    return found;
}

// The lamps' colours as the window holds them, drawn as lamppicture.h says.
QString lampPicture(const QWidget &uhr);

// The same, read from the window's pixels at each lamp's centre.
QString paintedLampPicture(QWidget &uhr);

// Clicks the command on the menu bar, as the user does.
void chooseCommand(QWidget &uhr, const QString &actionName);

void resetClockState();
