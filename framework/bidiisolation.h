#pragma once

#include <QString>

namespace fw {

// A user's text to be quoted inside a left-to-right sentence: each of its lines set
// apart in its own direction (Unicode first-strong isolates), so that neither the text
// nor the sentence around it is reordered. Text with nothing right-to-left and no
// direction controls in it comes back unchanged.
QString isolatedDirection(const QString &text);

// A text whose first strong character (also inside an isolate) is right-to-left would
// be laid out right to left as a whole by a label that shows it; a left-to-right mark in front keeps a sentence reading left to
// right. Other texts come back unchanged.
QString readingLeftToRight(const QString &text);

} // namespace fw
