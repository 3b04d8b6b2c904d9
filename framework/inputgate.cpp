/*
 * Decides by the application's active modal widget: with none, or for a control inside that box,
 * nothing is blocked.
 */
#include "inputgate.h"

#include <QApplication>
#include <QWidget>

namespace fw {

bool blockedByModalBox(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    const QWidget *window = widget->window();
    return modal && modal != window && !modal->isAncestorOf(window);
}

} // namespace fw
