#pragma once

#include <QPoint>
#include <QRect>

// Where the example mode's input row stands in the client area, from the form's
// layout: the hour entry's frame, the points a user clicks into the two entries, and a
// point on the button "Zeit anzeigen". Written here, not read from the form, so that
// input goes where a user aims it.
inline const QRect hourEntryFrame{40, 272, 41, 32};
inline const QPoint hourEntryPoint{60, 288};
inline const QPoint minuteEntryPoint{124, 288};
inline const QPoint showButtonPoint{252, 284};
