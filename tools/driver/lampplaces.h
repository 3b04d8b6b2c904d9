#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Each lamp's box in the client area, from the face's layout alone, in the window's
// order: the one table of where the lamps are that the tests and the benchmark read,
// never the form, so that a lamp set in the wrong place is seen as a person sees it.
const QList<QRect> &lampBoxes();

// The boxes' centres: tests read the painted lamps there rather than asking the
// widgets where they are; the benchmark counts a lamp as repainted when its centre
// was drawn.
const QList<QPoint> &lampCentres();
