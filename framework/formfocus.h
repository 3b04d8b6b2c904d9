#pragma once

class QWidget;

namespace fw {

// Where the keyboard focus goes as a form's controls come and go. A control hidden
// while it has the focus hands it to its window, so that no hidden control keeps it
// (Qt would pass it on to the next control, which may be about to hide too, and a
// screen reader would follow each step). A window whose focus is on no control gives
// it, once the event that showed controls is handled, to the first control in tab
// order that can take it.
void focusAfterHiding(QWidget *control);
void focusAfterShowing(QWidget *control);

// After a menu command, once the menu bar has handed the focus back: a window whose
// focus is on no control that shows takes it itself, so that the keyboard (and a
// screen reader following it) leaves the menu for the window.
void focusAfterCommand(QWidget *window);

} // namespace fw
