#pragma once

#include "lampface.h"

#include <QString>

class QObject;
class TUhr;

namespace fw {
class Shape;
}

// The face as a person reads it off the window's lamps: their colours in reading
// order, and the time they add up to, as numbers and as a screen reader says it.
LampColours coloursOnFace(const TUhr &uhr);
ShownTime timeOnFace(const TUhr &uhr);
QString timeSaidOfFace(const TUhr &uhr);

// One lamp's colour as it shows.
LampColour colourOf(const fw::Shape &lamp);

// Where a lamp stands in reading order; lampCount for an object that is no lamp.
std::size_t lampIndexOf(const TUhr &uhr, const QObject *object);
