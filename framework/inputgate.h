#pragma once

#include "guarded.h"

class QWidget;

namespace fw {

// Whether a modal box other than the widget's own window blocks it. Qt keeps the mouse
// and the keys away from a blocked window, but an action of assistive technology (Press
// on a button, a panel or a menu command) arrives as a direct call and would run behind
// the box, opening a second box inside the first.
bool blockedByModalBox(const QWidget *widget);

// An input handler of the window: it runs guarded, and not at all while a modal box
// blocks the window, whatever the input came from.
template<typename Handler>
auto guardedInput(const QWidget *window, Handler handler)
{
    return [window, handler] {
        if (!blockedByModalBox(window))
            runGuarded(handler);
    };
}

} // namespace fw
