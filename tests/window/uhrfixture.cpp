/*
 * Shows a clock window at a fixed local time, drives it and reads its lamps back, by brush colour
 * or by painted pixel. The time lives in the globals Stunde, Minute and Sekunde, which outlast a
 * window, so showClockWindow zeroes them before building the next.
 */
#include "uhrfixture.h"

#include "clockstate.h"
#include "desktop.h"
#include "fixedlocaltime.h"
#include "lamppicture.h"
#include "lampplaces.h"
#include "lamptable.h"
#include "shape.h"

#include <QAction>
#include <QMenuBar>

const QStringList lampNames = [] {
    QStringList names;
    for (const Lamp &lamp : lamps)
        names.append(QString::fromLatin1(lamp.name.data(), qsizetype(lamp.name.size())));
    return names;
}();

std::unique_ptr<TUhr> showClockWindow(QTime localTime, const std::function<void(TUhr &)> &prepare)
{
    Stunde = Minute = Sekunde = 0;
    // Set before the window exists, so that even a reading during construction gets this time.
    fixedLocalTime = localTime;
    auto uhr = std::make_unique<TUhr>();
    attachDesktop(*uhr);
    if (prepare)
        prepare(*uhr);
    uhr->show();
    if (!QTest::qWaitForWindowActive(uhr.get())) {
        qWarning("the clock window did not become active");
        // The window is destroyed here; callers must check for null.
        return nullptr;
    }
    return uhr;
}

QString lampPicture(const QWidget &uhr)
{
    return ::lampPicture([&](int i) { return component<fw::Shape>(uhr, lampNames[i])->brushColor(); });
}

QString paintedLampPicture(QWidget &uhr, const LampPalette &palette)
{
    const QImage image = uhr.grab().toImage();
    const auto *client = component<QWidget>(uhr, QStringLiteral("client"));
    // The centres are relative to client, the image to the whole window.
    return ::lampPicture([&](int i) { return image.pixelColor(client->mapTo(&uhr, lampCentres()[i])); }, palette);
}

void chooseCommand(QWidget &uhr, const QString &actionName)
{
    auto *bar = component<QMenuBar>(uhr, QStringLiteral("MainMenu1"));
    QAction *action = component<QAction>(uhr, actionName);
    // A real click at the action's place on the bar, not a trigger() call.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

void showClockState(TUhr &uhr, std::int32_t stunde, std::int32_t minute, std::int32_t sekunde)
{
    Stunde = stunde;
    Minute = minute;
    Sekunde = sekunde;
    uhr.ZeitAnzeigen();
}
