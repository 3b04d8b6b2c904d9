#pragma once

#include <cstdint>

// The time the clock face shows. Process-wide, 0 at start, and never clamped:
// a typed example may store any 32-bit value, and the lamp rule shows it as it is.
extern std::int32_t Stunde;
extern std::int32_t Minute;
extern std::int32_t Sekunde;
