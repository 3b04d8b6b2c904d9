#pragma once

class ClockAccessibility;
class TUhr;

// What assistive technology sees of the clock's window and its components. Install
// it before the first widget exists, so that no object is ever seen without it;
// installing twice does no harm.
void installAccessibility();

// From now on assistive technology follows the window: what it shows, what a click
// did and where the focus is after a command. Lives as long as the window.
ClockAccessibility *attachAccessibility(TUhr &uhr);
