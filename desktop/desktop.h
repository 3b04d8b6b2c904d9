#pragma once

class TUhr;

// What a Linux desktop expects of the clock's window beyond its form and handlers:
// its icon, the keys of its menu bar, Up and Down stepping the entries, the focused
// control kept in view and the face scrolled by keys in a small window, a cursor that
// stops blinking when idle, and the live clock following a set system clock. The
// window knows nothing of this part; the program attaches it before the window shows.
void attachDesktop(TUhr &uhr);
