#include "lamprule.h"

namespace {

// C++'s / truncates toward zero and % takes the dividend's sign, which is the rule
// the lamps follow; with positive constant divisors neither can overflow, so every
// 32-bit value, the smallest included, is well defined.
LampColour litIf(bool lit, LampColour on = clYellow)
{
    return lit ? on : clSilver;
}

} // namespace

LampColours lampColours(std::int32_t stunde, std::int32_t minute, std::int32_t sekunde)
{
    LampColours colours{};
    std::size_t next = 0;

    colours[next++] = litIf(sekunde % 2 == 0);

    for (int k = 1; k <= 4; ++k)
        colours[next++] = litIf(stunde / (5 * k) > 0);
    for (int k = 1; k <= 4; ++k)
        colours[next++] = litIf(stunde % 5 >= k);

    for (int k = 1; k <= 11; ++k) {
        const bool quarter = k % 3 == 0; // 15, 30 and 45 minutes are red
        colours[next++] = litIf(minute / (5 * k) > 0, quarter ? clRed : clYellow);
    }
    for (int k = 1; k <= 4; ++k)
        colours[next++] = litIf(minute % 5 >= k);

    return colours;
}
