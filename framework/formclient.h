#pragma once

#include <QWidget>

namespace fw {

// The client area of a form inside a scroll area: its controls stay fixed to its
// top-left corner, and its minimum size follows the extent of the visible controls,
// so that scroll bars appear exactly when the window is smaller than what it shows.
// The keyboard focus follows its controls as they hide and show (formfocus.h).
class FormClient : public QWidget
{
    Q_OBJECT

public:
    explicit FormClient(QWidget *parent = nullptr);

protected:
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToVisibleControls();
};

} // namespace fw
