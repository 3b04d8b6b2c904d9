#pragma once

#include <QTime>

// One reading of the local time of day, from the computer's clock.
QTime readLocalTime();

// Where readLocalTime() reads from from now on: a test shows any time it likes
// through a clock of its own.
using LocalClock = QTime (*)();
void readLocalTimeFrom(LocalClock clock);
