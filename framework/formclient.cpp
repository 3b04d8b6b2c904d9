/*
 * Watches the events of each added child widget, without consuming them, to keep the minimum size
 * and the keyboard focus in step with what is shown.
 */
#include "formclient.h"

#include "formfocus.h"

#include <QChildEvent>

namespace fw {

FormClient::FormClient(QWidget *parent)
    : QWidget(parent)
{
}

void FormClient::childEvent(QChildEvent *event)
{
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool FormClient::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
        focusAfterHiding(static_cast<QWidget *>(watched));
        break;
    case QEvent::ShowToParent:
        focusAfterShowing(static_cast<QWidget *>(watched));
        fitToVisibleControls();
        break;
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        fitToVisibleControls();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FormClient::fitToVisibleControls()
{
    // childrenRect() leaves hidden children out; the origin stays part of the extent.
    const QRect extent = childrenRect().united(QRect(0, 0, 1, 1));
    // QRect::right() is x + width - 1, hence the + 1: a control at x 10, 100 wide, has right 109
    // and needs 110. With no visible child the minimum is 1 by 1.
    setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

} // namespace fw
