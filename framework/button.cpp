#include "button.h"

#include "qtworkaround.h"

#include <QKeyEvent>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "keypad keys reach the program behind a screen reader");

namespace fw {

Button::Button(QWidget *parent)
    : QPushButton(parent)
{
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // The main Enter key alone. The keypad belongs to a screen reader (Orca's
    // where-am-I is its Enter), and Qt 6.4 hands a key that the screen reader answers
    // for too late to the program as well. A held key presses once, as Space does.
    if (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace fw
