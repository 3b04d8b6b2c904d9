#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QImage;

namespace desk {

// An icon drawn pixel by pixel at the sizes its bitmaps have, and from its scalable
// drawing at every other size: a drawing scaled down to a title bar's 16 or 24 pixels
// blurs its thin lines, a bitmap scaled up turns blocky. The renderings are the
// drawing's own pictures at their sizes, made beforehand: the drawing is read only
// when a size is asked for that neither covers. The images must outlive the icon.
QIcon pixelIcon(const QString &drawing, const QList<QImage> &bitmaps, const QList<QImage> &renderings);

} // namespace desk
