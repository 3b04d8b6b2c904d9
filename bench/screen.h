#pragma once

#include <QColor>
#include <QPoint>

// The screen's pixels where the programs' faces stand: their windows open at 192,107
// and, under Xvfb with no window manager, their client areas start below a menu bar
// of 21 pixels.
QColor clientPixel(QPoint client);

// Silver at the first 5-hour lamp's centre: the window is mapped and its face painted.
bool facePainted();
bool waitForBlankScreen();
