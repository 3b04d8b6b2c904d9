#include "repainttogether.h"

#include <QCoreApplication>
#include <QEvent>

#include <set>

namespace fw {
namespace {

RepaintTogether *living = nullptr;

} // namespace

RepaintTogether::RepaintTogether()
{
    Q_ASSERT(!living);
    living = this;
}

// Qt paints several widgets in one pass only from the update request it posts to their
// window; that request is taken at once here instead of at the event loop's next pass.
RepaintTogether::~RepaintTogether()
{
    living = nullptr;
    if (m_widgets.size() == 1) {
        if (m_widgets.front())
            m_widgets.front()->repaint();
        return;
    }
    std::set<QWidget *> windows;
    for (const QPointer<QWidget> &widget : m_widgets) {
        if (!widget)
            continue;
        widget->update();
        windows.insert(widget->window());
    }
    for (QWidget *window : windows)
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

void RepaintTogether::repaint(QWidget *widget)
{
    if (living)
        living->m_widgets.emplace_back(widget);
    else
        widget->repaint();
}

} // namespace fw
