#pragma once

#include <cstdint>

struct LampColour {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(LampColour, LampColour) = default;
};

inline constexpr LampColour clSilver{192, 192, 192}; // off
inline constexpr LampColour clYellow{255, 255, 0};   // on
inline constexpr LampColour clRed{255, 0, 0};        // on, for the three quarter-hour lamps
