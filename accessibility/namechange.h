#pragma once

class QAccessibleInterface;

// Tells screen readers the new name of the control with the focus. Qt 6.4's bridge
// (atspiadaptor.cpp) sends a name change with the object itself as its data, where
// AT-SPI wants the new name; Orca 43 speaks that data as it comes and, given an
// object, says nothing ("bad content sent to speak()" in its log). So a caption that
// changes under the focus, such as the error box's "Details einblenden..." that
// becomes "Details ausblenden..." as the details open, went unheard. This sends the
// change again, with the name. A screen reader that took the name from Qt's own
// event (a fixed bridge) finds it unchanged and says nothing more.
void tellNameChanged(QAccessibleInterface *object);
