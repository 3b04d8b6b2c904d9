#pragma once

#include <QStringView>

namespace fw {

// Where Ctrl with an arrow key takes an entry's cursor, by the rule of Qt's own text
// layout (spaces, runs of punctuation, runs of anything else), found by scanning the
// characters between: a long text is never laid out for it.
qsizetype nextWordStart(QStringView text, qsizetype position);
qsizetype previousWordStart(QStringView text, qsizetype position);

} // namespace fw
