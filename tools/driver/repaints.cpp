#include "repaints.h"

#include <QElapsedTimer>

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>

// A connection of its own to the X server, beside Qt's, that holds the damage object.
struct RepaintWatch::Connection {
    xcb_connection_t *xcb = nullptr;
    xcb_damage_damage_t damage = 0;
    uint8_t firstEvent = 0;
};

RepaintWatch::RepaintWatch(const QString &windowId)
    : m_connection(std::make_unique<Connection>())
{
    Connection &c = *m_connection;
    c.xcb = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c.xcb))
        return;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c.xcb, &xcb_damage_id);
    if (!extension || !extension->present)
        return;
    // The server answers DAMAGE requests only once the client has said its version.
    free(xcb_damage_query_version_reply(c.xcb, xcb_damage_query_version(c.xcb, 1, 1), nullptr));
    c.firstEvent = extension->first_event;
    c.damage = xcb_generate_id(c.xcb);
    xcb_damage_create(c.xcb, c.damage, windowId.toUInt(), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // The server reports the window's whole contents as drawn when the watch begins;
    // once a round trip has brought that report in, it is dropped.
    free(xcb_get_input_focus_reply(c.xcb, xcb_get_input_focus(c.xcb), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(c.xcb))
        free(event);
}

RepaintWatch::~RepaintWatch()
{
    if (m_connection->damage)
        xcb_damage_destroy(m_connection->xcb, m_connection->damage);
    xcb_disconnect(m_connection->xcb);
}

bool RepaintWatch::isWatching() const
{
    return m_connection->damage != 0 && !xcb_connection_has_error(m_connection->xcb);
}

QList<RepaintWatch::Repaint> RepaintWatch::collect(int durationMs, int gapMs)
{
    QList<Repaint> repaints;
    if (!isWatching())
        return repaints;
    Connection &c = *m_connection;
    double lastMs = -gapMs;
    QElapsedTimer time;
    time.start();
    while (time.elapsed() < durationMs) {
        pollfd socket{xcb_get_file_descriptor(c.xcb), POLLIN, 0};
        poll(&socket, 1, int(durationMs - time.elapsed()));
        while (xcb_generic_event_t *event = xcb_poll_for_event(c.xcb)) {
            if ((event->response_type & 0x7f) == c.firstEvent + XCB_DAMAGE_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                const double nowMs = time.nsecsElapsed() / 1e6;
                if (nowMs - lastMs >= gapMs)
                    repaints.append(Repaint{nowMs, {}});
                repaints.last().rects.append(QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height));
                lastMs = nowMs;
            }
            free(event);
        }
        if (xcb_connection_has_error(c.xcb))
            break;
    }
    return repaints;
}
