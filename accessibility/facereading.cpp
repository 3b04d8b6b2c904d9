#include "facereading.h"

#include "accessibletext.h"
#include "shape.h"
#include "uhr.h"

#include <algorithm>

LampColour colourOf(const fw::Shape &lamp)
{
    const QColor c = lamp.brushColor();
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

LampColours coloursOnFace(const TUhr &uhr)
{
    LampColours colours{};
    const auto lampen = uhr.Lampen();
    std::transform(lampen.begin(), lampen.end(), colours.begin(), [](const fw::Shape *lamp) { return colourOf(*lamp); });
    return colours;
}

ShownTime timeOnFace(const TUhr &uhr)
{
    return timeShown(coloursOnFace(uhr));
}

QString timeSaidOfFace(const TUhr &uhr)
{
    return timeAccessibleDescription(timeOnFace(uhr));
}

std::size_t lampIndexOf(const TUhr &uhr, const QObject *object)
{
    const auto lampen = uhr.Lampen();
    return std::size_t(std::find(lampen.begin(), lampen.end(), object) - lampen.begin());
}
