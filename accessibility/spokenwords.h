#pragma once

#include "lamprule.h"

#include <QString>

#include <cstddef>

// The German words a screen reader says for the clock: a lamp, a time, a message.

// Which lamp it is and whether it is lit, for example "Fünf-Minuten-Lampe 3, leuchtet rot".
QString lampSaid(std::size_t lamp, LampState state);

// The time lamps in these states show, for example "13:17 Uhr".
QString timeSaid(const LampStates &states);

// A message followed by the time ("Die Stundenzahl ist falsch, 20:15 Uhr"), or the
// time alone when there is no message.
QString messageAndTime(const QString &message, const QString &time);

// The running modes, named as the menu names the commands that choose them.
QString liveClockSaid();  // "aktuelle Zeit"
QString simulationSaid(); // "Simulation"
