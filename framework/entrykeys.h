#pragma once

class QKeyEvent;

namespace fw {

// How an entry reads keys, as Qt's own entry reads them.

// Text a key types: printable, not a Ctrl chord's control character.
bool typesText(const QKeyEvent *event);
// The keys an entry answers itself before a menu's or the window's shortcut would: its
// moves and its clipboard keys, and plain keys that type or erase.
bool takesShortcutKey(const QKeyEvent *event, bool readOnly);
// Left and Right collapse a selection to its edge, except under the Windows key scheme
// (Qt's offscreen platform has it), where they move on from the cursor.
bool arrowsCollapseSelections();

} // namespace fw
