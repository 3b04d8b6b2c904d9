/*
 * Gives the three time variables their single definition, shared by all includers.
 */
#include "clockstate.h"

std::int32_t Stunde = 0;
std::int32_t Minute = 0;
std::int32_t Sekunde = 0;
