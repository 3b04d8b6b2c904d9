#pragma once

#include "lampstate.h"

#include <cstdint>

// Which lamps are lit, and how, for one clock state, in reading order.
LampStates lampStates(std::int32_t stunde, std::int32_t minute, std::int32_t sekunde);
