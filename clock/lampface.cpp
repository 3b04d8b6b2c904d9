/*
 * Turns lamp states back into a time by counting the lit lamps per row, quarter lamps included: 2
 * five-hour and 3 one-hour lamps give 13.
 */
#include "lampface.h"

namespace {

int litIn(const LampStates &states, LampRow row)
{
    int lit = 0;
    for (std::size_t i = 0; i < lampCount; ++i)
        lit += lamps[i].row == row && states[i] != LampState::Off;
    return lit;
}

} // namespace

ShownTime timeShown(const LampStates &states)
{
    return {5 * litIn(states, LampRow::FiveHours) + litIn(states, LampRow::OneHour),
            5 * litIn(states, LampRow::FiveMinutes) + litIn(states, LampRow::OneMinute)};
}
