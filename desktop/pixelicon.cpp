#include "pixelicon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace desk {

namespace {

class PixelIconEngine : public QIconEngine
{
public:
    PixelIconEngine(const QString &drawing, const QList<QImage> &bitmaps, const QList<QImage> &renderings)
        : m_drawingFile(drawing)
        , m_bitmaps(bitmaps)
        , m_renderings(renderings)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal) {
            for (const QList<QImage> *pictures : {&m_bitmaps, &m_renderings}) {
                for (const QImage &picture : *pictures) {
                    if (picture.size() == size)
                        return QPixmap::fromImage(picture);
                }
            }
        }
        return drawing().pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

    // Window systems take the sizes an icon lists (X11's _NET_WM_ICON, sent at start-up):
    // the bitmaps', and the renderings' for title bars at higher scales and for task
    // switchers, which scale the nearest.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal) {
            for (const QImage &bitmap : std::as_const(m_bitmaps))
                sizes.append(bitmap.size());
        }
        for (const QImage &rendering : std::as_const(m_renderings))
            sizes.append(rendering.size());
        return sizes;
    }

    QIconEngine *clone() const override { return new PixelIconEngine(*this); }

private:
    // Parsing the drawing and loading the toolkit's SVG plugin cost more than the rest
    // of the icon: done once, at the first size nothing else covers.
    const QIcon &drawing()
    {
        if (!m_drawing)
            m_drawing = QIcon(m_drawingFile);
        return *m_drawing;
    }

    QString m_drawingFile;
    std::optional<QIcon> m_drawing;
    QList<QImage> m_bitmaps;
    QList<QImage> m_renderings;
};

} // namespace

QIcon pixelIcon(const QString &drawing, const QList<QImage> &bitmaps, const QList<QImage> &renderings)
{
    return QIcon(new PixelIconEngine(drawing, bitmaps, renderings));
}

} // namespace desk
