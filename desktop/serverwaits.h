#pragma once

namespace desk {

// Qt's X11 backing store shares its image with the X server (MIT-SHM). Before it paints
// into an area that it sent in its last flush, it waits for a round trip to the server
// (QXcbConnection::sync from QBackingStore::beginPaint), so that the server surely has
// finished reading it. The live clock repaints its seconds lamp in the same place every
// second, so every tick would wait, and wake the toolkit's X event thread for the reply.
// Sent over the connection instead, the few pixels a tick changes need no wait; a
// whole window's picture (start-up, the example row) costs the X server a copy more.
// Call before the application object exists; a user's own QT_XCB_NO_MITSHM stands.
void paintWithoutServerWaits();

} // namespace desk
