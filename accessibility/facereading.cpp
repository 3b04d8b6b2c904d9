#include "facereading.h"

#include "shape.h"
#include "uhr.h"

LampColours coloursOnFace(const TUhr &uhr)
{
    LampColours colours{};
    const auto lampen = uhr.Lampen();
    for (std::size_t i = 0; i < lampCount; ++i) {
        const QColor c = lampen[i]->brushColor();
        colours[i] = {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    }
    return colours;
}

ShownTime timeOnFace(const TUhr &uhr)
{
    return timeShown(coloursOnFace(uhr));
}
