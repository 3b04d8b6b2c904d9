#pragma once

#include <functional>

class QWidget;

namespace fw {

// A form stores its fonts' sizes as pixel heights (dynamic property "pixelHeight"),
// since a .ui font knows only points, and names "MS Sans Serif", which Linux lacks:
// an Arial-metric face stands in for it. setupUi builds the form from its
// description; then each control takes the height the description gives it.
void setUpWithFormFonts(QWidget *form, const std::function<void()> &setupUi);

} // namespace fw
