/*
 * Caps the size first, then clamps the position, so clamp's upper bound never falls below its
 * lower.
 */
#include "screenfit.h"

#include <algorithm>

namespace fw {

QRect fittedInto(const QRect &outer, const QRect &area)
{
    const QSize size = outer.size().boundedTo(area.size());
    // right() is inclusive: area 0 to 99 and width 30 give at most 99 + 1 - 30 = 70.
    const int x = std::clamp(outer.x(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(outer.y(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

} // namespace fw
