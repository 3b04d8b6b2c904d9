#pragma once

#include "lamppalette.h"
#include "lamprule.h"

#include <QColor>
#include <QString>

#include <functional>

// The 24 lamps as one character each in the window's order, rows separated by blanks:
// "s hhhh hhhh mmmmmmmmmmm mmmm" with '.' off, 'Y' lit, 'R' a lit quarter lamp (red in
// the clock's own colours), '?' a colour that is none of the palette's.
QString lampPicture(const std::function<QColor(int lamp)> &colourOfLamp, const LampPalette &palette = clockLampPalette);
QColor toQColor(LampColour colour);
QString lampPicture(const LampStates &states);
