#include "lamprule.h"

namespace {

// C++'s / truncates toward zero and % takes the dividend's sign, which is the rule
// the lamps follow; with positive constant divisors neither can overflow, so every
// 32-bit value, the smallest included, is well defined.
LampState litIf(bool lit, LampState on = LampState::Lit)
{
    return lit ? on : LampState::Off;
}

// Lamp k of its row (k from 1) is lit by a count of k or more, or for the rows of
// five by a value of 5·k or more.
LampState stateOf(LampPlace place, std::int32_t stunde, std::int32_t minute, std::int32_t sekunde)
{
    const int k = place.position;
    switch (place.row) {
    case LampRow::Seconds:
        return litIf(sekunde % 2 == 0);
    case LampRow::FiveHours:
        return litIf(stunde / (5 * k) > 0);
    case LampRow::OneHour:
        return litIf(stunde % 5 >= k);
    case LampRow::FiveMinutes:
        return litIf(minute / (5 * k) > 0, k % 3 == 0 ? LampState::LitQuarter : LampState::Lit); // 15, 30 and 45 minutes
    case LampRow::OneMinute:
        break;
    }
    return litIf(minute % 5 >= k);
}

} // namespace

LampStates lampStates(std::int32_t stunde, std::int32_t minute, std::int32_t sekunde)
{
    LampStates states{};
    for (std::size_t i = 0; i < lampCount; ++i)
        states[i] = stateOf(lampPlaces[i], stunde, minute, sekunde);
    return states;
}
