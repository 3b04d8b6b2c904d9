/*
 * Reads the shown time and a lamp's position from the window's current lamps, keeping no state.
 */
#include "facereading.h"

#include "accessibletext.h"
#include "uhr.h"

#include <algorithm>

QString timeSaidOfFace(const TUhr &uhr)
{
    return timeAccessibleDescription(timeShown(uhr.Farben()));
}

std::size_t lampIndexOf(const TUhr &uhr, const QObject *object)
{
    const auto lampen = uhr.Lampen();
    // For an object not found, std::find returns end(), so the distance equals the number of
    // lamps.
    return std::size_t(std::find(lampen.begin(), lampen.end(), object) - lampen.begin());
}
