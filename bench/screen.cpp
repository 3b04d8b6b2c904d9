/*
 * Judges whether a face is showing by grabbing a single screen pixel and comparing its colour.
 */
#include "screen.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace {

const QPoint clientOnScreen(192, 107 + 21);

} // namespace

QColor clientPixel(QPoint client)
{
    const QPoint at = clientOnScreen + client;
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool facePainted()
{
    // With the client offset this reads screen pixel 260,220.
    return clientPixel(QPoint(68, 92)) == QColor(192, 192, 192);
}

bool waitForBlankScreen()
{
    // Polls for about 5 seconds; the last look decides the result.
    for (int i = 0; i < 500 && facePainted(); ++i)
        QThread::msleep(10);
    return !facePainted();
}
