#pragma once

#include "lampface.h"

#include <QString>

class TUhr;

// The face as a person reads it off the window's lamps: their colours in reading
// order, and the time they add up to.
LampColours coloursOnFace(const TUhr &uhr);
ShownTime timeOnFace(const TUhr &uhr);
