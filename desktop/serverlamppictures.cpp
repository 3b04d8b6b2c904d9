#include "serverlamppictures.h"

#include "shape.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace desk {
namespace {

// The colours a lamp takes in one look, and one more for a look that is changing.
constexpr std::size_t picturesKept = 4;

xcb_connection_t *xConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A picture is put into the server as the toolkit keeps it: 32 bits a pixel, blue
// first, which the server takes as it is where its own pixels are laid out alike.
bool takesPicturesAsTheToolkitKeepsThem(xcb_connection_t *connection, std::uint8_t depth)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if ((depth != 24 && depth != 32) || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth)
            return format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
    return false;
}

bool changesWhereTheLampStands(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        return true;
    default:
        return false;
    }
}

bool changesHowTheLampLooks(QEvent::Type type)
{
    switch (type) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::ParentChange:
        return true;
    default:
        return false;
    }
}

} // namespace

ServerLampPictures::ServerLampPictures(fw::Shape *lamp)
    : QObject(lamp)
    , m_lamp(lamp)
    , m_connection(xConnection())
{
    if (m_connection)
        lamp->setColourPresenter(this);
}

// Made and ended with the lamp: the toolkit's window is still there when the lamp's
// children go, and one that went first has told (WinIdChange) that ours went with it.
ServerLampPictures::~ServerLampPictures()
{
    if (!m_connection)
        return;
    dropPictures();
    destroyWindow();
    if (m_context)
        xcb_free_gc(m_connection, m_context);
    xcb_flush(m_connection);
}

// A colour's first appearance is the toolkit's paint, with whatever else changes in
// the window at the same time (a new palette shows in one piece); its picture is made
// then, for the next time the lamp takes that colour.
bool ServerLampPictures::present(fw::Shape &shape)
{
    Q_ASSERT(&shape == m_lamp);
    if (!m_mapped) { // while it shows, follow() keeps the place
        const std::optional<QRect> place = placeInWindow();
        if (!place || !takeWindow(std::uint32_t(m_lamp->window()->internalWinId())))
            return false;
        if (*place != m_place)
            dropPictures(); // what lies beneath is drawn into them
        m_place = *place;
    }
    const QRgb colour = shape.brushColor().rgba();
    if (const std::uint32_t pixmap = pictureOf(colour)) {
        show(pixmap);
        return true;
    }
    hide();
    makePicture(colour);
    return false;
}

// Unwatched, nothing of the program's own is left in the lamp's window: a window that
// went unseen would leave ours unknown.
void ServerLampPictures::forget(fw::Shape &)
{
    hide();
    dropPictures();
    destroyWindow();
    xcb_flush(m_connection);
    watchTheWayToTheWindow(false);
}

void ServerLampPictures::destroyWindow()
{
    if (m_window)
        xcb_destroy_window(m_connection, m_window);
    m_window = 0;
}

// Where the lamp stands in its window, in the server's pixels: only while the whole
// lamp shows, nothing of the window's over it, at a whole scale, and only for a lamp
// that paints every pixel of its box itself (a circle on one solid colour): what its
// parent paints beneath it (a gradient, a picture) comes out a shade apart when drawn
// for the lamp's place alone.
std::optional<QRect> ServerLampPictures::placeInWindow() const
{
    if (!m_lamp->isVisible() || !m_lamp->window()->internalWinId()
        || !m_lamp->testAttribute(Qt::WA_OpaquePaintEvent))
        return std::nullopt;
    const qreal ratio = m_lamp->devicePixelRatio();
    if (ratio != std::floor(ratio))
        return std::nullopt;
    const QRegion visible = m_lamp->visibleRegion();
    if (visible.rectCount() != 1 || visible.boundingRect() != m_lamp->rect())
        return std::nullopt;
    const int scale = int(ratio);
    return QRect(m_lamp->mapTo(m_lamp->window(), QPoint()) * scale, m_lamp->size() * scale);
}

// The toolkit's window the lamp stands in, and whether its pixels can be put as the
// toolkit keeps them; asked once a window.
bool ServerLampPictures::takeWindow(std::uint32_t window)
{
    if (!window)
        return false;
    if (window == m_parent)
        return m_depth != 0;
    forget(*m_lamp); // what was made for the lamp's window before
    m_parent = window;
    m_depth = 0;
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (geometry && takesPicturesAsTheToolkitKeepsThem(m_connection, geometry->depth))
        m_depth = geometry->depth;
    std::free(geometry);
    return m_depth != 0;
}

std::uint32_t ServerLampPictures::pictureOf(QRgb colour) const
{
    const auto known = std::find_if(m_pictures.begin(), m_pictures.end(),
                                    [colour](const Picture &picture) { return picture.colour == colour; });
    return known != m_pictures.end() ? known->pixmap : 0;
}

// The lamp drawn in its colour as the toolkit draws it there, what lies beneath it
// included, into a picture of the server's.
void ServerLampPictures::makePicture(QRgb colour)
{
    QWidget *window = m_lamp->window();
    const int scale = int(m_lamp->devicePixelRatio());
    QImage drawn(m_place.size(), QImage::Format_RGB32);
    drawn.setDevicePixelRatio(scale);
    window->render(&drawn, QPoint(), QRegion(QRect(m_lamp->mapTo(window, QPoint()), m_lamp->size())));
    const std::uint32_t requestBytes = 24 + std::uint32_t(drawn.sizeInBytes());
    if (requestBytes > xcb_get_maximum_request_length(m_connection) * 4)
        return;

    const std::uint32_t pixmap = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, m_depth, pixmap, m_parent, std::uint16_t(drawn.width()),
                      std::uint16_t(drawn.height()));
    if (!m_context) {
        // A context serves every drawable of its depth, the pictures that come later too.
        m_context = xcb_generate_id(m_connection);
        xcb_create_gc(m_connection, m_context, pixmap, 0, nullptr);
    }
    xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, m_context, std::uint16_t(drawn.width()),
                  std::uint16_t(drawn.height()), 0, 0, 0, m_depth, std::uint32_t(drawn.sizeInBytes()),
                  drawn.constBits());
    if (m_pictures.size() == picturesKept) {
        xcb_free_pixmap(m_connection, m_pictures.front().pixmap); // a window showing it keeps it
        m_pictures.erase(m_pictures.begin());
    }
    m_pictures.push_back({colour, pixmap});
    // A picture is of the lamp's look where it stands: from now on the look is watched.
    watchTheWayToTheWindow(true);
}

// The server draws a window's background itself, also whenever it is uncovered.
void ServerLampPictures::show(std::uint32_t pixmap)
{
    const std::uint32_t background[] = {pixmap};
    if (!m_window) {
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_parent, std::int16_t(m_place.x()),
                          std::int16_t(m_place.y()), std::uint16_t(m_place.width()),
                          std::uint16_t(m_place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP, background);
    } else {
        xcb_change_window_attributes(m_connection, m_window, XCB_CW_BACK_PIXMAP, background);
        if (m_mapped)
            xcb_clear_area(m_connection, 0, m_window, 0, 0, 0, 0);
    }
    if (!m_mapped) {
        xcb_map_window(m_connection, m_window);
        m_mapped = true;
    }
    xcb_flush(m_connection); // on the screen within the tick, as the toolkit's paint is
}

// The toolkit's own picture of the lamp is as old as the first picture shown: it is
// painted anew, before the server uncovers it (the toolkit paints what waits before it
// puts its pictures where the server asks).
void ServerLampPictures::hide()
{
    if (!m_mapped)
        return;
    m_lamp->update();
    xcb_unmap_window(m_connection, m_window);
    xcb_flush(m_connection);
    m_mapped = false;
}

void ServerLampPictures::dropPictures()
{
    for (const Picture &picture : m_pictures)
        xcb_free_pixmap(m_connection, picture.pixmap);
    m_pictures.clear();
}

// The lamp and every widget up to its window: where any of them moves or changes its
// look, the lamp does.
void ServerLampPictures::watchTheWayToTheWindow(bool watch)
{
    if (watch && !m_watched.empty())
        return;
    for (const QPointer<QObject> &watched : m_watched)
        if (watched)
            watched->removeEventFilter(this);
    m_watched.clear();
    if (!watch)
        return;
    for (QWidget *widget = m_lamp; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched.emplace_back(widget);
    }
}

bool ServerLampPictures::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WinIdChange) {
        // The toolkit's window went, and ours with it.
        m_window = 0;
        m_mapped = false;
        m_parent = 0;
        dropPictures();
        m_lamp->update();
    } else if (changesHowTheLampLooks(type)) {
        forget(*m_lamp);
    } else if (m_window && changesWhereTheLampStands(type)) {
        follow();
    }
    return false;
}

// Moved with the window's layout or its scrolling, the lamp paints itself at its new
// place, and its pictures are made there anew.
void ServerLampPictures::follow()
{
    if (placeInWindow() != m_place)
        forget(*m_lamp);
}

} // namespace desk
