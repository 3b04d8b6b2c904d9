#pragma once

class QWidget;

namespace fw {

// A form stores its fonts' sizes as pixel heights (dynamic property "pixelHeight"),
// since a .ui font knows only points. Applies them to the form and its children and
// puts an Arial-metric face in place of "MS Sans Serif", which Linux lacks.
void applyFormFonts(QWidget *form);

} // namespace fw
