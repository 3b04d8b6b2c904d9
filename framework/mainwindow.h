#pragma once

class QWidget;

namespace fw {

// The application's main window: the first window created that asks to be it, for as
// long as it lives. Boxes the layer shows belong to it, active or not.
void becomeMainWindow(QWidget *window);
QWidget *mainWindow();

} // namespace fw
