#pragma once

#include "lampface.h"

#include <QString>

// What a screen reader says of a lamp: which one it is and whether it is lit,
// for example "Fünf-Minuten-Lampe 3, leuchtet rot".
QString lampAccessibleName(std::size_t lamp, LampColour colour);

// The time the face shows, for example "13:17 Uhr".
QString timeAccessibleDescription(ShownTime shown);
