#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace desk {

// Qt's X11 plugin writes every window's title also as WM_NAME through Xlib's
// XmbTextListToTextProperty, and Xlib's first text conversion reads its locale
// database (locale.alias, locale.dir and the locale's XLC_LOCALE, 2.2 M instructions,
// a fortieth of the start-up), though a title in Latin-1 becomes a plain STRING of its
// Latin-1 bytes in every UTF-8 locale. The program puts its own
// XmbTextListToTextProperty in front of Xlib's: it gives a Latin-1 title, in a UTF-8
// locale, what Xlib gives, and leaves every other text to Xlib.
int encodeTitle(Display *display, char **list, int count, XICCEncodingStyle style, XTextProperty *property);

// Xlib's own conversion, which encodeTitle hands every other text.
int xlibEncodeTitle(Display *display, char **list, int count, XICCEncodingStyle style, XTextProperty *property);

} // namespace desk
