// Holds a text of BYTES bytes on the X clipboard (lower-case letters, no number) until it
// is ended, as the program a user copied it from would: it answers every request for
// it, and hands a text of more than 256 KiB over in parts of that size by the X11 INCR
// protocol, as most programs do. (Qt's own clipboard would put 10 MB into one property,
// which the X server's largest request allows, and so not pass the text the way a
// user's paste from a browser or an editor does.) Prints "owned" once the clipboard is
// its own, and a line "sent ..." for each text handed over in full. ForeignClipboard
// (foreignclipboard.h) runs it for the benchmark and the end-to-end tests.
// Usage: kestaluhr-clipboardowner BYTES
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_connection_t *connection;

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A text being handed over in parts: the requestor's property it goes into, and how
// much of it has been written there.
struct Transfer {
    xcb_window_t requestor;
    xcb_atom_t property;
    xcb_atom_t type;
    size_t written;
};

// The X server's time of a property change on the window: the clipboard is taken at a
// real time, as the selection rules ask, so that a requestor can order owners.
xcb_timestamp_t serverTime(xcb_window_t window)
{
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
        std::free(event);
        if (changed)
            return time;
    }
    return XCB_CURRENT_TIME;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BYTES\n", argv[0]);
        return 2;
    }
    std::string text(std::strtoull(argv[1], nullptr, 10), ' ');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = char('a' + i % 26);

    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: no X server\n", argv[0]);
        return 1;
    }
    // A server without big requests takes less than 256 KiB in one request.
    const size_t partBytes = std::min<size_t>(256 * 1024, xcb_get_maximum_request_length(connection) * 4 - 100);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);

    const xcb_atom_t clipboard = atom("CLIPBOARD"), targets = atom("TARGETS"), timestamp = atom("TIMESTAMP"),
                     incr = atom("INCR"), utf8 = atom("UTF8_STRING");
    // All a requestor may ask the text as; the letters are the same bytes in each.
    const std::vector<xcb_atom_t> texts{utf8, atom("text/plain;charset=utf-8"), XCB_ATOM_STRING, atom("TEXT"),
                                        atom("text/plain")};
    std::vector<xcb_atom_t> offered{targets, timestamp};
    offered.insert(offered.end(), texts.begin(), texts.end());

    const xcb_timestamp_t since = serverTime(window);
    xcb_set_selection_owner(connection, window, clipboard, since);
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    const bool owned = owner && owner->owner == window;
    std::free(owner);
    if (!owned) {
        std::fprintf(stderr, "%s: the clipboard could not be taken\n", argv[0]);
        return 1;
    }
    std::printf("owned\n");
    std::fflush(stdout);

    std::vector<Transfer> transfers;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST: {
            const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
            // A requestor of the old rules names no property: the target is one then.
            const xcb_atom_t property = request->property ? request->property : request->target;
            xcb_selection_notify_event_t notify{};
            notify.response_type = XCB_SELECTION_NOTIFY;
            notify.time = request->time;
            notify.requestor = request->requestor;
            notify.selection = request->selection;
            notify.target = request->target;
            notify.property = property;
            if (request->target == targets) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32,
                                    uint32_t(offered.size()), offered.data());
            } else if (request->target == timestamp) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property,
                                    XCB_ATOM_INTEGER, 32, 1, &since);
            } else if (std::find(texts.begin(), texts.end(), request->target) != texts.end()) {
                const xcb_atom_t type = request->target == XCB_ATOM_STRING ? xcb_atom_t(XCB_ATOM_STRING) : utf8;
                if (text.size() <= partBytes) {
                    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, type, 8,
                                        uint32_t(text.size()), text.data());
                    std::printf("sent %zu bytes at once\n", text.size());
                    std::fflush(stdout);
                } else {
                    // The requestor deletes the INCR property to ask for the first part,
                    // and each part to ask for the next; an empty part ends the text.
                    const uint32_t watched = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    xcb_change_window_attributes(connection, request->requestor, XCB_CW_EVENT_MASK, &watched);
                    const uint32_t size = uint32_t(text.size());
                    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, incr, 32, 1,
                                        &size);
                    transfers.push_back({request->requestor, property, type, 0});
                }
            } else {
                notify.property = XCB_ATOM_NONE;
            }
            xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&notify));
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto *change = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (change->state != XCB_PROPERTY_DELETE)
                break;
            const auto transfer = std::find_if(transfers.begin(), transfers.end(), [&](const Transfer &t) {
                return t.requestor == change->window && t.property == change->atom;
            });
            if (transfer == transfers.end())
                break;
            const size_t part = std::min(partBytes, text.size() - transfer->written);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, transfer->requestor, transfer->property,
                                transfer->type, 8, uint32_t(part), text.data() + transfer->written);
            if (part == 0) {
                std::printf("sent %zu bytes in %zu parts\n", text.size(), (text.size() + partBytes - 1) / partBytes);
                std::fflush(stdout);
                transfers.erase(transfer);
            } else
                transfer->written += part;
            break;
        }
        case XCB_SELECTION_CLEAR: // another program's text is on the clipboard now
            std::free(event);
            return 0;
        }
        std::free(event);
        xcb_flush(connection);
    }
    return 1; // the X server went
}
