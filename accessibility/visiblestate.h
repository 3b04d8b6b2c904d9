#pragma once

class QObject;

// Tells screen readers that an object became visible or invisible. Qt's AT-SPI bridge
// reports a control that shows or hides as "showing" only, never as "visible", so a
// screen reader that keeps the states it was told (Orca does) would go on holding a
// shown control for an invisible one; this sends the "visible" change on the connection
// and object path that Qt's own bridge uses for the object. Does nothing while no bridge
// is connected. No Qt release sends it itself: the bridge (atspiadaptor.cpp) still maps
// ObjectShow and ObjectHide to "showing" alone in the 6.6 sources it was checked
// against, so a build against a newer Qt stops until it is checked again.
void tellVisibleChanged(QObject *object, bool visible);
