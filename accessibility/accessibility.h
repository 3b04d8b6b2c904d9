#pragma once

#include <QAccessible>

class ClockAccessibility;
class TUhr;

// What assistive technology sees of the clock's window and hears from it. Install it
// before the first widget exists, so that no object is ever seen without it; installing
// twice does no harm. It installs Qt's accessibility update handler, which passes every
// event on to the handler installed before it (a test's) or else to the screen reader.
void installAccessibility();

// From now on assistive technology follows the window: what it shows, what a click
// did and where the focus is after a command. Lives as long as the window.
ClockAccessibility *attachAccessibility(TUhr &uhr);

// What Qt calls with every event while a screen reader listens, its own events
// included: the clock window's accessibility may hold an entry's text events back.
void clockUpdateHandler(QAccessibleEvent *event);

// Whether anyone hears the accessibility part's events: a screen reader (through Qt's
// bridge, active only while one is) or a handler installed before ours.
bool screenReaderListens();

// Sends an event of the accessibility part, as Qt sends its own, and builds nothing
// while no one listens. Qt 6.4 calls an update handler only while a screen reader is
// active, which it never is offscreen: a handler installed before ours (a test's)
// hears the part's own events all the same.
void tellScreenReader(QAccessibleInterface *object, QAccessible::Event change);
