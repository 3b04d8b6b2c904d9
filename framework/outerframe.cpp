#include "outerframe.h"

#include "screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace fw {

OuterFramePlacement::OuterFramePlacement(QWidget *window, const QRect &outer)
    : QObject(window)
    , m_window(window)
    , m_outer(outer)
{
    window->installEventFilter(this);
    place(QMargins());
}

bool OuterFramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    // The frame's size arrives with no event of its own; a window manager that frames
    // the window moves it into the frame, so each move looks whether it has changed.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (const QWindow *handle = m_window->windowHandle()) {
            if (const QMargins frame = handle->frameMargins(); frame != m_frame)
                place(frame);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void OuterFramePlacement::place(const QMargins &frame)
{
    m_frame = frame;
    const QScreen *screen = QGuiApplication::screenAt(m_outer.center());
    if (!screen)
        screen = m_window->screen();
    const QRect outer = fittedInto(m_outer, screen->availableGeometry());
    m_window->resize(outer.size().shrunkBy(frame));
    m_window->move(outer.topLeft()); // the frame's top-left corner
}

} // namespace fw
