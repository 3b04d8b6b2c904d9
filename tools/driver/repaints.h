#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <memory>

// What the X server saw drawn into a window, told by X DAMAGE: every picture the
// program puts there is reported, a repaint in an unchanged colour too, which no
// screenshot can see.
class RepaintWatch
{
public:
    // One repaint: the rectangles (in the window's pixels) drawn within a short gap of
    // each other, and when it began, in milliseconds since the watch began.
    struct Repaint {
        double atMs = 0;
        QList<QRect> rects;
    };

    explicit RepaintWatch(const QString &windowId);
    ~RepaintWatch();
    RepaintWatch(const RepaintWatch &) = delete;
    RepaintWatch &operator=(const RepaintWatch &) = delete;

    bool isWatching() const; // false without an X server or its DAMAGE extension

    // Collects what is drawn for that long; drawings less than gapMs apart belong to
    // one repaint.
    QList<Repaint> collect(int durationMs, int gapMs = 100);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
