#include "latin1windowtitles.h"

#include "qtworkaround.h"

#include <X11/Xatom.h>

#include <dlfcn.h>
#include <langinfo.h>

#include <cstdlib>
#include <cstring>
#include <string>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "WM_NAME set through Xlib's locale database");

namespace desk {
namespace {

// The Latin-1 bytes of a UTF-8 text whose characters all lie in U+0001..U+00FF;
// false for any other text (and for any byte sequence that is not UTF-8).
bool latin1Of(const char *utf8, std::string &latin1)
{
    for (auto *byte = reinterpret_cast<const unsigned char *>(utf8); *byte; ++byte) {
        if (*byte < 0x80) {
            latin1 += char(*byte);
        } else if ((*byte == 0xC2 || *byte == 0xC3) && (byte[1] & 0xC0) == 0x80) {
            latin1 += char(((*byte & 0x03) << 6) | (byte[1] & 0x3F));
            ++byte;
        } else {
            return false;
        }
    }
    return true;
}

using Conversion = int (*)(Display *, char **, int, XICCEncodingStyle, XTextProperty *);

Conversion xlibsConversion()
{
    static const Conversion conversion = [] {
        void *function = dlsym(RTLD_NEXT, "XmbTextListToTextProperty");
        if (!function) {
            // Xlib came with a plugin, outside the program's own symbols.
            if (void *xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD))
                function = dlsym(xlib, "XmbTextListToTextProperty");
        }
        return reinterpret_cast<Conversion>(function);
    }();
    return conversion;
}

} // namespace

int xlibEncodeTitle(Display *display, char **list, int count, XICCEncodingStyle style, XTextProperty *property)
{
    const Conversion conversion = xlibsConversion();
    return conversion ? conversion(display, list, count, style, property) : XLocaleNotSupported;
}

int encodeTitle(Display *display, char **list, int count, XICCEncodingStyle style, XTextProperty *property)
{
    std::string latin1;
    if (count != 1 || style != XStdICCTextStyle || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0
        || !latin1Of(list[0], latin1))
        return xlibEncodeTitle(display, list, count, style, property);
    // Xlib's caller frees the value with XFree, which is free().
    auto *value = static_cast<unsigned char *>(std::malloc(latin1.size() + 1));
    if (!value)
        return XNoMemory;
    std::memcpy(value, latin1.c_str(), latin1.size() + 1);
    property->value = value;
    property->encoding = XA_STRING;
    property->format = 8;
    property->nitems = latin1.size();
    return Success;
}

} // namespace desk

// In front of Xlib's: the program exports it (desktop/CMakeLists.txt), so that Qt's X11
// plugin, loaded later, binds to it.
extern "C" int XmbTextListToTextProperty(Display *display, char **list, int count, XICCEncodingStyle style,
                                         XTextProperty *property)
{
    return desk::encodeTitle(display, list, count, style, property);
}
