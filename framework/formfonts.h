#pragma once

#include <functional>

class QWidget;

namespace fw {

// A form stores its fonts' sizes as pixel heights (dynamic property "pixelHeight"),
// since a .ui font knows only points, and names "MS Sans Serif", which Linux lacks:
// an Arial-metric face stands in for it. setupUi builds the form from its
// description; then each control takes the height the description gives it, and
// each control with a text the form's font in full, so that no platform theme's
// fonts for its class replace it; an entry keeps the room its text had (entrytextroom.h).
void setUpWithFormFonts(QWidget *form, const std::function<void()> &setupUi);

} // namespace fw
