#include "pixelicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace desk {

namespace {

class PixelIconEngine : public QIconEngine
{
public:
    PixelIconEngine(const QString &drawing, const QStringList &bitmaps)
        : m_drawing(drawing)
    {
        for (const QString &file : bitmaps)
            m_bitmaps.append(QPixmap(file));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal) {
            for (const QPixmap &bitmap : std::as_const(m_bitmaps)) {
                if (bitmap.size() == size)
                    return bitmap;
            }
        }
        return m_drawing.pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

    // Window systems take the sizes an icon lists (X11's _NET_WM_ICON, sent at start-up):
    // the bitmaps', and two of the drawing's for title bars at higher scales and for
    // task switchers, which scale the nearest.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal) {
            for (const QPixmap &bitmap : std::as_const(m_bitmaps))
                sizes.append(bitmap.size());
        }
        for (const int side : {64, 128})
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new PixelIconEngine(*this); }

private:
    QIcon m_drawing;
    QList<QPixmap> m_bitmaps;
};

} // namespace

QIcon pixelIcon(const QString &drawing, const QStringList &bitmaps)
{
    return QIcon(new PixelIconEngine(drawing, bitmaps));
}

} // namespace desk
