/*
 * Samples one pixel per lamp; clientTop is added unscaled, in screenshot pixels.
 */
#include "x11driver.h"

#include "lamppicture.h"
#include "lampplaces.h"

QString paintedLamps(const QImage &window, int clientTop, int scale)
{
    return lampPicture([&](int i) { return window.pixelColor(lampCentres()[i] * scale + QPoint(0, clientTop)); });
}
