#include "scrollkeys.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace desk {
namespace {

// Which bars a key moves, and how.
struct Scrolling
{
    int key;
    Qt::Orientations bars;
    QAbstractSlider::SliderAction action;
};

constexpr std::array scrollings{
    Scrolling{Qt::Key_Up, Qt::Vertical, QAbstractSlider::SliderSingleStepSub},
    Scrolling{Qt::Key_Down, Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
    Scrolling{Qt::Key_Left, Qt::Horizontal, QAbstractSlider::SliderSingleStepSub},
    Scrolling{Qt::Key_Right, Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd},
    Scrolling{Qt::Key_PageUp, Qt::Vertical, QAbstractSlider::SliderPageStepSub},
    Scrolling{Qt::Key_PageDown, Qt::Vertical, QAbstractSlider::SliderPageStepAdd},
    Scrolling{Qt::Key_Home, Qt::Horizontal | Qt::Vertical, QAbstractSlider::SliderToMinimum},
    Scrolling{Qt::Key_End, Qt::Horizontal | Qt::Vertical, QAbstractSlider::SliderToMaximum},
};

} // namespace

ScrollKeys::ScrollKeys(QScrollArea *area, QWidget *window)
    : QObject(area)
    , m_area(area)
{
    window->installEventFilter(this);
    area->installEventFilter(this);
}

bool ScrollKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // QAbstractScrollArea scrolls by the arrows and Page keys that a control inside it
    // leaves unused (an entry's Page Up and Page Down): those keys are the control's,
    // so the area does not see them; they travel on to the window as before.
    if (watched == m_area) {
        event->ignore();
        return true;
    }
    // A key the window receives itself, not one a control passed on to it.
    auto *window = static_cast<QWidget *>(watched);
    const QWidget *focus = window->focusWidget();
    if (focus && focus != window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() != Qt::NoModifier)
        return false;
    const auto scrolling = std::find_if(scrollings.begin(), scrollings.end(),
                                        [key](const Scrolling &s) { return s.key == key->key(); });
    if (scrolling == scrollings.end())
        return false;
    if (scrolling->bars & Qt::Horizontal)
        m_area->horizontalScrollBar()->triggerAction(scrolling->action);
    if (scrolling->bars & Qt::Vertical)
        m_area->verticalScrollBar()->triggerAction(scrolling->action);
    return true;
}

} // namespace desk
