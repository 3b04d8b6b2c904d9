#pragma once

#include <QPushButton>

namespace fw {

// A push button that Enter (the main key, not the keypad's) presses while it has the
// focus, as Space does. Qt gives Enter to a button only when it is a dialog's default,
// and the window's button is deliberately none: Enter in an entry must not press it.
class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace fw
