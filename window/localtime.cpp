/*
 * Reads the time through a function pointer that can be replaced.
 */
#include "localtime.h"

namespace {

LocalClock localClock = &QTime::currentTime;

} // namespace

QTime readLocalTime()
{
    return localClock();
}

void readLocalTimeFrom(LocalClock clock)
{
    localClock = clock;
}
