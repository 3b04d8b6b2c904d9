#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// Where the clock's face stands, told from its pixels: the lamps' boxes are outlined
// in black and a lamp that is off is silver. The baseline program the benchmark
// compares with paints its first lamps at the same places.

inline const QColor faceSilver{192, 192, 192};

// Where the client area (below the menu bar) starts in a screenshot of the main
// window, in device pixels at the given scale: found from the last lamp row's
// bottom-left outline pixel.
int clientTop(const QImage &window, int scale = 1);

// The same from the top: the 5-hour row's top edge, found on the start picture (all
// lamps off, silver unless told) also when the lower rows lie off the screen; -1 if it
// does not show.
int clientTopFromFace(const QImage &window, int scale = 1, QColor unlit = faceSilver);

// The start picture is painted with the client area at top: an unpainted window is
// all black, also where its lamps would be.
bool facePainted(const QImage &window, int clientTop, int scale = 1, QColor unlit = faceSilver);

// Where the clock's window opens and how large, frame, title bar and menu bar
// included: written here from the clock's description, not read from its form.
inline const QRect windowAtOwnPlace{192, 107, 369, 398};

// A window at its own place, under Xvfb with no window manager, has its client area
// below a menu bar of this many pixels.
inline constexpr int menuBarAtOwnPlace = 21;

// A pixel of the client area of a window at its own place: read from the screen
// alone, it needs no window id and takes a fraction of a millisecond.
QColor pixelAtOwnPlace(QPoint client);

// Silver at the first 5-hour lamp's centre: a window at its own place shows its face.
bool faceAtOwnPlace();
// Waits until no face shows there (one that was ended may linger for a moment).
bool waitForNoFaceAtOwnPlace();
