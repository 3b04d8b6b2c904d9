#pragma once

#include "lamptable.h"

#include <array>
#include <cstdint>

// What a lamp shows, whatever colours the window paints it in.
enum class LampState : std::uint8_t {
    Off,
    Lit,
    LitQuarter, // a lit lamp of the 5-minute row at 15, 30 or 45 minutes
};

// The states of all lamps for one clock state, in reading order (see lamptable.h).
using LampStates = std::array<LampState, lampCount>;
