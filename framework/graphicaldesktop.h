#pragma once

#include <QString>

namespace fw {

// While one lives, a fatal error of the toolkit (it found no display to connect to)
// ends the process with exit status 1 and one German line on stderr that says which
// display was tried, instead of an abort with a core dump and the toolkit's advice to
// reinstall. The toolkit's other messages are held back until connected() (or the
// end of its life) and passed on then.
class DesktopRequired
{
public:
    DesktopRequired();
    ~DesktopRequired();
    void connected();
    DesktopRequired(const DesktopRequired &) = delete;
    DesktopRequired &operator=(const DesktopRequired &) = delete;

private:
    bool m_waiting = true;
};

// Why the toolkit found no display, in words for the user: the variable it reads
// is unset or empty, or the display it names cannot be opened.
QString triedDisplay();

// On a display of fewer than 16 bits per pixel the toolkit paints nothing (a black
// window); there the process ends with status 1 and one line on stderr. Call once
// the application object exists.
void requireColourDisplay();

} // namespace fw
