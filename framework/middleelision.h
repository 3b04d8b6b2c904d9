#pragma once

#include <QString>

#include <functional>

namespace fw {

// The text itself if it fits, else as much of its start (a quarter) and its end
// (three quarters) as fits around a "…" between them; "…" alone if nothing more does.
// No text of more than mostThatFit characters fits (when given): longer candidates,
// which take long to make, are never tried.
QString elidedInTheMiddle(const QString &text, const std::function<bool(const QString &)> &fits,
                          qsizetype mostThatFit = -1);

} // namespace fw
