#pragma once

#include <QString>

#include <functional>

namespace fw {

// The text itself if it fits, else as much of its start (a quarter) and its end
// (three quarters) as fits around a "…" between them; "…" alone if nothing more does.
QString elidedInTheMiddle(const QString &text, const std::function<bool(const QString &)> &fits);

} // namespace fw
