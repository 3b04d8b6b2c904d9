#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <array>

namespace fw {

// The picture of a circle filling its box, with a 1-pixel black outline touching the
// box's edge, drawn once and kept for the two colours a blinking lamp alternates
// between: stroking an ellipse costs a third of a live tick that only blinks the
// seconds lamp, copying its picture a fraction of that. Outside the circle the
// picture shows the background, or is transparent where that is Qt::transparent; an
// opaque picture is copied without blending, and its circle is drawn without
// antialiasing, so both show the same pixels over that background.
class CirclePictures
{
public:
    const QPixmap &picture(QSize size, qreal devicePixelRatio, const QColor &fill, const QColor &background);

private:
    struct Kept {
        QColor fill;
        QColor background;
        QPixmap picture;
    };
    std::array<Kept, 2> m_kept;
    std::size_t m_older = 0;
};

} // namespace fw
