/*
 * Reads the time back from the lamps' colours, counting lit lamps by row.
 */
#include "lampface.h"

namespace {

int litIn(const LampColours &colours, LampRow row)
{
    int lit = 0;
    // Anything but silver is lit, so red counts like yellow.
    for (std::size_t i = 0; i < lampCount; ++i)
        lit += lamps[i].row == row && colours[i] != clSilver;
    return lit;
}

} // namespace

ShownTime timeShown(const LampColours &colours)
{
    // Two and three lit hour lamps give 13.
    return {5 * litIn(colours, LampRow::FiveHours) + litIn(colours, LampRow::OneHour),
            5 * litIn(colours, LampRow::FiveMinutes) + litIn(colours, LampRow::OneMinute)};
}
