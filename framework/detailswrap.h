#pragma once

#include <QString>
#include <QTextOption>

namespace fw {

// How a long text's lines wrap in a text view: at word boundaries, breaking only a
// word longer than the line, as long as Qt can lay the text out that way about as
// quickly as breaking anywhere; else anywhere. Qt 6.4 searches a word that does not
// fit its line to the word's end for every line it fills, so the cost grows with the
// square of a word's length: a word of 100,000 characters takes more than half a
// second, one of a megabyte minutes, where breaking anywhere takes the same time for
// any text of that size.
QTextOption::WrapMode wordWrapFor(const QString &text);

// Whether Qt's line breaking may break a line at the character: spaces, except the
// ones that bind the words beside them together, and the ends of lines.
bool breaksWords(QChar c);

} // namespace fw
