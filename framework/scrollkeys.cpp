#include "scrollkeys.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <optional>

namespace fw {
namespace {

struct Scrolling
{
    Qt::Orientations bars;
    QAbstractSlider::SliderAction action;
};

std::optional<Scrolling> scrollingFor(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return Scrolling{Qt::Vertical, QAbstractSlider::SliderSingleStepSub};
    case Qt::Key_Down:
        return Scrolling{Qt::Vertical, QAbstractSlider::SliderSingleStepAdd};
    case Qt::Key_Left:
        return Scrolling{Qt::Horizontal, QAbstractSlider::SliderSingleStepSub};
    case Qt::Key_Right:
        return Scrolling{Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd};
    case Qt::Key_PageUp:
        return Scrolling{Qt::Vertical, QAbstractSlider::SliderPageStepSub};
    case Qt::Key_PageDown:
        return Scrolling{Qt::Vertical, QAbstractSlider::SliderPageStepAdd};
    case Qt::Key_Home:
        return Scrolling{Qt::Horizontal | Qt::Vertical, QAbstractSlider::SliderToMinimum};
    case Qt::Key_End:
        return Scrolling{Qt::Horizontal | Qt::Vertical, QAbstractSlider::SliderToMaximum};
    default:
        return std::nullopt;
    }
}

} // namespace

ScrollKeys::ScrollKeys(QScrollArea *area, QWidget *window)
    : QObject(area)
    , m_area(area)
{
    // As a child of the area, the filter goes with it, so m_area does not dangle.
    window->installEventFilter(this);
}

bool ScrollKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // A key the window receives itself, not one a control passed on to it.
    auto *window = static_cast<QWidget *>(watched);
    const QWidget *focus = window->focusWidget();
    if (focus && focus != window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() != Qt::NoModifier)
        return false;
    const std::optional<Scrolling> scrolling = scrollingFor(key->key());
    if (!scrolling)
        return false;
    if (scrolling->bars & Qt::Horizontal)
        m_area->horizontalScrollBar()->triggerAction(scrolling->action);
    if (scrolling->bars & Qt::Vertical)
        m_area->verticalScrollBar()->triggerAction(scrolling->action);
    return true;
}

} // namespace fw
