#pragma once

#include "lamprule.h"

#include <QColor>
#include <QString>

#include <functional>

// The 24 lamps as one character each in the window's order, rows separated by blanks:
// "s hhhh hhhh mmmmmmmmmmm mmmm" with '.' off (silver), 'Y' yellow, 'R' red, '?' anything else.
QString lampPicture(const std::function<QColor(int lamp)> &colourOfLamp);
QString lampPicture(const LampColours &colours);
