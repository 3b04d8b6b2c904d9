#pragma once

#include "lampcolour.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t lampCount = 24;

// The colours of all lamps for one clock state, in the order the window sets them:
// seconds lamp; 5-hour row; 1-hour row; 5-minute row (11 lamps); 1-minute row.
using LampColours = std::array<LampColour, lampCount>;

LampColours lampColours(std::int32_t stunde, std::int32_t minute, std::int32_t sekunde);
