#pragma once

#include "lampcolour.h"
#include "lamptable.h"

#include <array>
#include <cstdint>

// The colours of all lamps for one clock state, in reading order (see lamptable.h).
using LampColours = std::array<LampColour, lampCount>;

LampColours lampColours(std::int32_t stunde, std::int32_t minute, std::int32_t sekunde);
