#pragma once

#include <QString>

namespace desk {

// While one lives, a fatal error of the toolkit (it found no display to connect to)
// ends the process with exit status 1 and one German line on stderr that names the
// program and says which displays were tried, instead of an abort with a core dump and
// the toolkit's advice to reinstall. The toolkit's other messages are held back until
// connected() (or the end of its life) and passed on then. A thread the toolkit cannot
// start, for lack of memory, ends the process the same way, then and later.
class DesktopRequired
{
public:
    explicit DesktopRequired(const QString &programName);
    ~DesktopRequired();
    void connected();
    DesktopRequired(const DesktopRequired &) = delete;
    DesktopRequired &operator=(const DesktopRequired &) = delete;

private:
    bool m_waiting = true;
};

// Ends the process with exit status 1 and one German line on stderr that names the
// program (of the DesktopRequired made first) and says that memory is short.
[[noreturn]] void endForLackOfMemory();

// Why the toolkit found no display, in words for the user, for each platform it
// tried: the variable it reads is unset or empty, or the display it names cannot be
// opened.
QString triedDisplay();

// On a display of fewer than 16 bits per pixel the toolkit paints nothing (a black
// window); there the process ends with status 1 and one line on stderr that names the
// program. Call once the application object exists.
void requireColourDisplay(const QString &programName);

} // namespace desk
