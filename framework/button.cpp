#include "button.h"

#include <QKeyEvent>

namespace fw {

Button::Button(QWidget *parent)
    : QPushButton(parent)
{
}

void Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only the bare key (the keypad's Enter carries the keypad modifier); a held key
    // presses once, as Space does.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace fw
