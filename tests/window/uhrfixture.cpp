#include "uhrfixture.h"

#include "clockstate.h"
#include "lamppicture.h"
#include "lampplaces.h"
#include "shape.h"

#include <QAction>
#include <QMenuBar>

const QStringList lampNames = {
    "ShSek",
    "ShH41", "ShH42", "ShH43", "ShH44",
    "ShH11", "ShH12", "ShH13", "ShH14",
    "ShM501", "ShM502", "ShM503", "ShM504", "ShM505", "ShM506", "ShM507", "ShM508", "ShM509", "ShM510", "ShM511",
    "ShM11", "ShM12", "ShM13", "ShM14",
};

QString lampPicture(const QWidget &uhr)
{
    return ::lampPicture([&](int i) { return component<fw::Shape>(uhr, lampNames[i])->brushColor(); });
}

QString paintedLampPicture(QWidget &uhr)
{
    const QImage image = uhr.grab().toImage();
    const auto *client = component<QWidget>(uhr, QStringLiteral("client"));
    return ::lampPicture([&](int i) { return image.pixelColor(client->mapTo(&uhr, lampCentres()[i])); });
}

void chooseCommand(QWidget &uhr, const QString &actionName)
{
    auto *bar = component<QMenuBar>(uhr, QStringLiteral("MainMenu1"));
    QAction *action = component<QAction>(uhr, actionName);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

void resetClockState()
{
    Stunde = 0;
    Minute = 0;
    Sekunde = 0;
}
