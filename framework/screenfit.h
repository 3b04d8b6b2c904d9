#pragma once

#include <QRect>

namespace fw {

// The rectangle outer moved, and if need be shrunk, so that all of it lies on area;
// unchanged where area holds it.
QRect fittedInto(const QRect &outer, const QRect &area);

} // namespace fw
