#pragma once

#include <QProcess>

// openbox, configured as openbox.xml beside this file says (the Python session reads
// the same file), managing the X server's windows for as long as this lives.
class WindowManager
{
public:
    WindowManager() = default;
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    bool start(); // and waits until it manages the screen

private:
    QProcess m_openbox;
};
