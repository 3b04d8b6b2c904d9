#include "focusintoview.h"

#include <QApplication>
#include <QScrollArea>

namespace desk {

FocusIntoView::FocusIntoView(QScrollArea *area)
    : QObject(area)
    , m_area(area)
    , m_areaWidget(area)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { show(now); });
}

void FocusIntoView::show(QWidget *focus)
{
    // The focus leaves as the area's window closes or the area goes; then the area may
    // be a QScrollArea no more, only the QWidget it is destroyed as.
    if (!focus || !m_areaWidget->isAncestorOf(focus))
        return;
    const QWidget *form = m_area->widget();
    if (form && form->isAncestorOf(focus))
        m_area->ensureWidgetVisible(focus); // Qt's own margin around it, as Tab in the area keeps
}

} // namespace desk
