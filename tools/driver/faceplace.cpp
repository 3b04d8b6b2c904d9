#include "faceplace.h"

#include "x11tools.h"

#include <QThread>

namespace {

const QPoint clientAtOwnPlace = windowAtOwnPlace.topLeft() + QPoint(0, menuBarAtOwnPlace);
const QColor black(Qt::black);

} // namespace

int clientTop(const QImage &window, int scale)
{
    for (int y = window.height() - 1; y >= 0; --y)
        if (window.pixelColor(40 * scale, y) == black)
            return y - (257 * scale - 1); // the 1-minute row's box ends at 257 in the client area
    return -1;
}

int clientTopFromFace(const QImage &window, int scale, QColor unlit)
{
    // ShH41's box: top-left corner at 40,72, top-right at 96,72, fill below.
    for (int y = 1; y + 20 * scale < window.height(); ++y)
        if (window.pixelColor(40 * scale, y) == black && window.pixelColor(96 * scale, y) == black
            && window.pixelColor(40 * scale, y - 1) != black && window.pixelColor(68 * scale, y + 20 * scale) == unlit)
            return y - 72 * scale;
    return -1;
}

bool facePainted(const QImage &window, int clientTop, int scale, QColor unlit)
{
    // The outline's corner stands on the painted window: a lamp that is off may be as
    // black as the unpainted window around it.
    const QPoint corner = QPoint(40, 72) * scale + QPoint(0, clientTop);
    return clientTop > 0 && window.pixelColor(corner) == black && window.valid(corner - QPoint(0, 1))
        && window.pixelColor(corner - QPoint(0, 1)) != black && window.pixelColor(corner - QPoint(1, 0)) != black
        && window.pixelColor(QPoint(68, 92) * scale + QPoint(0, clientTop)) == unlit;
}

QColor pixelAtOwnPlace(QPoint client)
{
    return screenPixel(clientAtOwnPlace + client);
}

bool faceAtOwnPlace()
{
    return pixelAtOwnPlace(QPoint(68, 92)) == faceSilver;
}

bool waitForNoFaceAtOwnPlace()
{
    for (int i = 0; i < 500 && faceAtOwnPlace(); ++i)
        QThread::msleep(10);
    return !faceAtOwnPlace();
}
