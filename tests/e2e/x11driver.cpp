/*
 * Reads lamp states off a screenshot by sampling single pixels.
 */
#include "x11driver.h"

#include "lamppicture.h"
#include "lampplaces.h"

QString paintedLamps(const QImage &window, int clientTop, int scale, const LampPalette &palette)
{
    // Only the centre is scaled; clientTop already counts screenshot pixels.
    return lampPicture([&](int i) { return window.pixelColor(lampCentres()[i] * scale + QPoint(0, clientTop)); }, palette);
}
