#pragma once

#include <QIcon>
#include <QStringList>

namespace desk {

// An icon drawn pixel by pixel at the sizes its bitmaps have, and from its scalable
// drawing at every other size: a drawing scaled down to a title bar's 16 or 24 pixels
// blurs its thin lines, a bitmap scaled up turns blocky.
QIcon pixelIcon(const QString &drawing, const QStringList &bitmaps);

} // namespace desk
