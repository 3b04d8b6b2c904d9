#pragma once

#include <QList>
#include <QPoint>

// Where each lamp's centre lies in the client area, from the face's layout alone, in
// the window's order. Tests read the painted lamps there rather than asking the
// widgets where they are, so that a lamp set in the wrong place is seen as a person
// sees it; the benchmark counts a lamp as repainted when its centre was drawn.
const QList<QPoint> &lampCentres();
