#pragma once

#include "program.h"

// The lamps a tick of the live clock repaints, counted on the running program from
// the X server's damage reports over a little more than a minute, so that at least
// one new minute is among the seconds: printed as how many ticks repainted how many
// lamps. A tick should repaint only the lamps whose colour it changed.
void printLampsRepaintedPerLiveTick(const Launch &clock);
