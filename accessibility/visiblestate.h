#pragma once

class QObject;

// Tells screen readers that an object became visible or invisible. Qt 6.4 reports a
// control that shows or hides as "showing" only, never as "visible", so a screen
// reader that keeps the states it was told would go on holding a shown control for an
// invisible one; this sends the "visible" change on the connection and object path
// that Qt's own bridge uses for the object. Does nothing while no bridge is connected.
void tellVisibleChanged(QObject *object, bool visible);
