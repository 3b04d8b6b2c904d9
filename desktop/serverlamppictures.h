#pragma once

#include "colourpresenter.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace fw {
class Shape;
}

namespace desk {

// A lamp shown on X11 from pictures kept in the X server: the lamp is drawn once in
// each of its colours, as the toolkit draws it, into a pixmap of the server's, and a
// small window of the program's own over the lamp shows the picture of the colour it
// has. A change after that tells the server only which picture to show: the toolkit
// paints and flushes nothing, which for the seconds lamp alone cost more than an X
// clock's whole tick. The server shows the picture again itself when the window is
// uncovered.
//
// A colour's first appearance is painted by the toolkit as before, and so is the lamp
// where it is not whole in view, or where the platform or the scale does not allow
// pictures. Made with the lamp's window shown or not.
class ServerLampPictures : public QObject, public fw::ColourPresenter
{
public:
    explicit ServerLampPictures(fw::Shape *lamp);
    ~ServerLampPictures() override;

    bool present(fw::Shape &shape) override;
    void forget(fw::Shape &shape) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Picture {
        QRgb colour;
        std::uint32_t pixmap;
    };

    std::optional<QRect> placeInWindow() const;
    bool takeWindow(std::uint32_t window);
    std::uint32_t pictureOf(QRgb colour) const;
    void makePicture(QRgb colour);
    void show(std::uint32_t pixmap);
    void hide();
    void dropPictures();
    void destroyWindow();
    void watchTheWayToTheWindow(bool watch);
    void follow();

    fw::Shape *m_lamp;
    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_parent = 0; // the toolkit's window of the lamp's window
    std::uint8_t m_depth = 0;
    std::uint32_t m_context = 0; // for drawing into the pictures
    std::uint32_t m_window = 0;  // the program's own window over the lamp
    bool m_mapped = false;
    QRect m_place; // where the lamp stands in its window, in device pixels, and ours
    std::vector<Picture> m_pictures;
    std::vector<QPointer<QObject>> m_watched;
};

} // namespace desk
