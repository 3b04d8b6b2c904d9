#pragma once

#include "lamprule.h"

#include <cstddef>

// How the lamps are laid out on the face, and the time a person reads off them.
enum class LampRow { Seconds, FiveHours, OneHour, FiveMinutes, OneMinute };

struct LampPlace {
    LampRow row;
    int position; // from 1, left to right
};

// The place of a lamp given by its index in the window's order (see lamprule.h).
LampPlace lampPlace(std::size_t lamp);

struct ShownTime {
    int hours;   // 5 for each lit lamp of the 5-hour row, 1 for each of the 1-hour row
    int minutes; // likewise for the minute rows
};

ShownTime timeShown(const LampColours &colours);
