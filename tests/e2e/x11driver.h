#pragma once

#include "lamprule.h"

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Drives the real program from outside, through the X server: xdotool for input,
// screenshots of its window for what it shows.

// Runs xdotool (or another X tool) and returns its output; empty on failure or time-out.
QString runTool(const QString &tool, const QStringList &arguments, int timeoutMs = 10000);

// The id of the visible window whose title is exactly title, waiting for it to appear.
QString waitForWindow(const QString &title, int timeoutMs = 10000);
bool windowGone(const QString &title);

QImage screenshot(const QString &windowId);

// A window's client area on the screen, and the window manager's frame extents around
// it (none without a window manager).
struct WindowPlace {
    QRect client;
    QMargins extents;
    QRect frame() const { return client.marginsAdded(extents); }
};
WindowPlace windowPlace(const QString &windowId);

// Where the client area (below the menu bar) starts in a screenshot of the main
// window, in device pixels at the given scale: found from the last lamp row's
// bottom-left outline pixel.
int clientTop(const QImage &window, int scale = 1);

// The same from the top: the 5-hour row's top edge, found on the start picture (all
// lamps silver) also when the lower rows lie off the screen; -1 if it does not show.
int clientTopFromFace(const QImage &window, int scale = 1);

// The lamps' colours read at their centres in a screenshot, in the window's order.
QString paintedLamps(const QImage &window, int clientTop, int scale = 1);

// openbox, with no mouse bindings (its click-to-focus binding swallows synthetic
// clicks), managing the X server's windows for as long as this lives.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();
    bool start(); // and waits until it manages the screen

private:
    QTemporaryDir m_config;
    QProcess m_openbox;
};

class Program
{
public:
    // wrapper: a command to run the program under (strace, say), the program's path last.
    explicit Program(const QStringList &wrapper = {}, const QStringList &environment = {}, int scale = 1);
    ~Program();

    void addArguments(const QStringList &arguments); // given to the program, before start()
    bool start();            // starts it and waits for its window to show its face
    const QString &window() const { return m_window; }
    void focus();            // gives the window the keyboard, as a click on it would
    void key(const QString &keys);
    void type(const QString &text);
    void clickAt(QPoint client, int button = 1); // a click (left unless told) at a point of the client area
    int windowsShown();      // its windows on the screen: the main window, and any menu or box it opened
    int clientTop() const { return m_clientTop; }
    QImage shot() { return screenshot(m_window); }
    int exitCode(int timeoutMs = 10000); // waits for the end; -1 on a time-out or a crash
    // Waits for the error box, closes it with Enter as a user would, and waits for it
    // to go; false if any of that did not happen.
    bool closeErrorBox();
    QString errors();        // what it wrote to stderr
    double residentMiB();    // its resident memory now

private:
    QProcess m_process;
    QString m_window;
    int m_clientTop = -1;
    int m_scale = 1;
};
