/*
 * Holds the main window in a QPointer, which turns null when the window is destroyed; the next
 * window to ask then takes its place.
 */
#include "mainwindow.h"

#include <QPointer>
#include <QWidget>

namespace fw {
namespace {

QPointer<QWidget> &theMainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void becomeMainWindow(QWidget *window)
{
    if (!theMainWindow())
        theMainWindow() = window;
}

QWidget *mainWindow()
{
    return theMainWindow();
}

} // namespace fw
