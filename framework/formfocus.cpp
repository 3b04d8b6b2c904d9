/*
 * Moves a window's keyboard focus as controls hide and show and after menu commands. Hiding acts
 * at once and parks the focus on the window itself; the other two queue their work until the
 * current event is handled. A parked focus is what onNoControl() recognises later, and
 * firstTabStop() then finds it a control.
 */
#include "formfocus.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace fw {
namespace {

bool holdsFocus(const QWidget *control)
{
    const QWidget *focus = control->window()->focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

bool onNoControl(const QWidget *window)
{
    const QWidget *focus = window->focusWidget();
    return !focus || focus == window;
}

QWidget *firstTabStop(QWidget *window)
{
    // The focus chain is a ring: reaching the window again ends the search.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

} // namespace

void focusAfterHiding(QWidget *control)
{
    // A Hide event also comes when only a parent hides; isHidden() is false then and the focus
    // stays.
    if (control->isHidden() && holdsFocus(control))
        control->window()->setFocus(Qt::OtherFocusReason);
}

void focusAfterShowing(QWidget *control)
{
    QPointer<QWidget> window = control->window();
    QMetaObject::invokeMethod(
        window,
        [window] {
            // When several controls show together, the first queued call that finds a control sets
            // the focus and later ones do nothing.
            if (window && onNoControl(window)) {
                if (QWidget *first = firstTabStop(window))
                    first->setFocus(Qt::TabFocusReason);
            }
        },
        Qt::QueuedConnection);
}

void focusAfterCommand(QWidget *window)
{
    QMetaObject::invokeMethod(
        window,
        [window] {
            const QWidget *focus = window->focusWidget();
            if (window->isActiveWindow() && (!focus || !focus->isVisible()))
                window->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

} // namespace fw
