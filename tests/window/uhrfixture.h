#pragma once

#include "uhr.h"

#include <QStringList>
#include <QTest>
#include <QTime>

#include <cstdint>
#include <functional>
#include <memory>

// The lamps' names in the order the window sets their colours.
extern const QStringList lampNames;

// The clock window every window test starts from: the clock state back at 0:00:00,
// the local time the window reads fixed at localTime, the window created with the
// desktop's part attached, prepared as the program prepares it before showing it (if
// at all), shown and active. Null,
// with a warning, if it never became active.
std::unique_ptr<TUhr> showClockWindow(QTime localTime = QTime(13, 17, 8),
                                      const std::function<void(TUhr &)> &prepare = {});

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

// The same, read from the window's pixels at each lamp's centre in the palette's colours.
QString paintedLampPicture(QWidget &uhr, const LampPalette &palette = clockLampPalette);

// Clicks the command on the menu bar, as the user does.
void chooseCommand(QWidget &uhr, const QString &actionName);

// The clock state set to stunde:minute:sekunde, then shown by ZeitAnzeigen.
void showClockState(TUhr &uhr, std::int32_t stunde, std::int32_t minute, std::int32_t sekunde);
