#pragma once

class QPlainTextEdit;

namespace fw {

// A message box's details as a read-only text a keyboard user can reach and read: a
// stop in the Tab order once they are shown, a caret that the arrow keys move line by
// line (so that a screen reader reads each line), Ctrl+A and Ctrl+C to copy them. Qt's
// own box keeps its details out of the focus chain and without a caret.
void makeReadableByKeyboard(QPlainTextEdit *details);

} // namespace fw
