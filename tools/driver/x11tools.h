#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// The X server as a user's tools see it: xdotool, xprop and xwininfo for windows and
// input, Qt's screen for pixels.

// Runs an X tool and returns its output; empty on failure or time-out.
QString runTool(const QString &tool, const QStringList &arguments, int timeoutMs = 10000);

// The id of the visible window whose title is exactly title, waiting for it to appear.
QString waitForWindow(const QString &title, int timeoutMs = 10000);
bool windowGone(const QString &title);

// Gives the window the keyboard, as a click on it would (under Xvfb with no window
// manager nothing else does), then types the keys (xdotool's names, blank-separated).
void focusWindow(const QString &windowId);
void sendKeys(const QString &keys);

QImage screenshot(const QString &windowId);
QColor screenPixel(QPoint at);

// A window's client area on the screen, and the window manager's frame extents around
// it (none without a window manager).
struct WindowPlace {
    QRect client;
    QMargins extents;
    QRect frame() const { return client.marginsAdded(extents); }
};
WindowPlace windowPlace(const QString &windowId);
