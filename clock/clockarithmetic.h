#pragma once

#include <cstdint>

// Clock arithmetic wraps around 32 bits (2147483647 + 1 gives -2147483648) like the
// machine word it was written for; done in unsigned arithmetic, so it is never
// undefined behaviour.
std::int32_t wrappingAdd(std::int32_t value, std::int32_t delta);

// The steppers test only their own bound: a value beyond the other bound just moves by one.
std::int32_t stepUp(std::int32_t value, std::int32_t highest);   // above highest gives 0
std::int32_t stepDown(std::int32_t value, std::int32_t highest); // below 0 gives highest

// One simulated minute: the minute carries into the hour above 59, the hour wraps above 23.
void advanceOneMinute(std::int32_t &stunde, std::int32_t &minute);
