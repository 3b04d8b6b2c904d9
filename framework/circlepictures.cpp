#include "circlepictures.h"

#include <QPainter>

namespace fw {

const QPixmap &CirclePictures::picture(QSize size, qreal devicePixelRatio, const QColor &fill, const QColor &background)
{
    for (const Kept &kept : m_kept)
        if (kept.fill == fill && kept.background == background && kept.picture.deviceIndependentSize() == QSizeF(size)
            && kept.picture.devicePixelRatio() == devicePixelRatio)
            return kept.picture;

    Kept &drawn = m_kept[m_older];
    m_older = 1 - m_older;
    drawn.fill = fill;
    drawn.background = background;
    drawn.picture = QPixmap(size * devicePixelRatio);
    drawn.picture.setDevicePixelRatio(devicePixelRatio);
    drawn.picture.fill(background);
    QPainter painter(&drawn.picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    // A 1-pixel pen around a rect of size w-1 x h-1 touches the box's edge pixels.
    painter.drawEllipse(QRect(0, 0, size.width() - 1, size.height() - 1));
    return drawn.picture;
}

} // namespace fw
