/*
 * Steps clock values by one with wraparound, every addition going through wrappingAdd.
 */
#include "clockarithmetic.h"

std::int32_t wrappingAdd(std::int32_t value, std::int32_t delta)
{
    // Unsigned addition is modular, and since C++20 the conversion back is too.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
}

std::int32_t stepUp(std::int32_t value, std::int32_t highest)
{
    // At 2147483647 the sum wraps to -2147483648, which is not above highest and is returned as it
    // is.
    const std::int32_t next = wrappingAdd(value, 1);
    return next > highest ? 0 : next;
}

std::int32_t stepDown(std::int32_t value, std::int32_t highest)
{
    const std::int32_t next = wrappingAdd(value, -1);
    return next < 0 ? highest : next;
}

void advanceOneMinute(std::int32_t &stunde, std::int32_t &minute)
{
    minute = wrappingAdd(minute, 1);
    // 23:59 becomes 0:00. A minute of 75 also becomes 0 with one hour carried, while -5 just
    // becomes -4.
    if (minute > 59) {
        minute = 0;
        stunde = wrappingAdd(stunde, 1);
        if (stunde > 23)
            stunde = 0;
    }
}
