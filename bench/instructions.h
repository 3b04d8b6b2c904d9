#pragma once

#include "program.h"

#include <optional>

// Instructions counted by callgrind: unlike time, they do not vary with the load of a
// machine shared with other work.

// From the program's start until its first picture has gone to the screen.
std::optional<double> instructionsToFirstPaint(const Launch &subject);

// Per tick of the program's timer once keys (none: nothing) have set it going: the
// mean over that many whole ticks, from one timer event to the next.
std::optional<double> instructionsPerTick(const Launch &subject, const QString &keys, int ticks);
