#include "focusintoview.h"

#include <QApplication>
#include <QScrollArea>

namespace desk {

FocusIntoView::FocusIntoView(QScrollArea *area)
    : QObject(area)
    , m_area(area)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { show(now); });
}

void FocusIntoView::show(QWidget *focus)
{
    const QWidget *form = m_area->widget();
    if (focus && form && form->isAncestorOf(focus))
        m_area->ensureWidgetVisible(focus); // Qt's own margin around it, as Tab in the area keeps
}

} // namespace desk
