#pragma once

#include <QString>

#include <cstddef>

class QObject;
class TUhr;

// The face as a listener is told it: the time the window's lamps show now, as a
// screen reader says it ("13:17 Uhr").
QString timeSaidOfFace(const TUhr &uhr);

// Where a lamp stands in reading order; lampCount for an object that is no lamp.
std::size_t lampIndexOf(const TUhr &uhr, const QObject *object);
