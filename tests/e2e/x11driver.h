#pragma once

#include "faceplace.h"
#include "lamppalette.h"
#include "program.h"
#include "windowmanager.h"
#include "x11tools.h"

#include <QImage>
#include <QString>

// The end-to-end tests drive the real program with the driver (tools/driver), which
// the benchmark shares; what only the tests need is here.

// The lamps' states read at their centres in a screenshot, in the window's order, from
// the colours of the palette they are painted in.
QString paintedLamps(const QImage &window, int clientTop, int scale = 1, const LampPalette &palette = clockLampPalette);
