#pragma once

#include "lamprule.h"

// The time a person reads off the face.
struct ShownTime {
    int hours;   // 5 for each lit lamp of the 5-hour row, 1 for each of the 1-hour row
    int minutes; // likewise for the minute rows
};

ShownTime timeShown(const LampStates &states);
