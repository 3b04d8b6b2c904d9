#pragma once

#include "lampcolour.h"
#include "lampstate.h"

// The colours the window paints the lamps' states in.
struct LampPalette {
    LampColour off;
    LampColour lit;
    LampColour litQuarter;

    constexpr LampColour colourOf(LampState state) const
    {
        switch (state) {
        case LampState::Off:
            return off;
        case LampState::Lit:
            return lit;
        case LampState::LitQuarter:
            break;
        }
        return litQuarter;
    }
    friend constexpr bool operator==(const LampPalette &, const LampPalette &) = default;
};

// The clock's own colours, which the form's lamps start in.
inline constexpr LampPalette clockLampPalette{clSilver, clYellow, clRed};

// For a desktop whose user has asked for high contrast: dark lamps that are off, and
// lit ones that stand at least 3:1 against them, by their lightness alone, so also to
// an eye that tells no red from green or no blue from yellow. The quarter lamps keep
// their red, lightened until a red-blind eye still sees it well above the dark lamps.
inline constexpr LampPalette highContrastLampPalette{{0, 0, 0}, {255, 255, 0}, {255, 96, 96}};
