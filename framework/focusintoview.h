#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

namespace fw {

// A control inside a scroll area that gets the keyboard focus, by Tab, by a command
// that shows it or by a click, is scrolled into view, and so is the control with the
// focus when the window is made smaller: in a window smaller than its form the user
// sees where the keyboard is. Lives as long as the area.
class FocusIntoView : public QObject
{
    Q_OBJECT

public:
    explicit FocusIntoView(QScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(QWidget *focus);

    QScrollArea *m_area;
    QWidget *m_areaWidget; // the same, as a widget: still one while the area is destroyed
};

} // namespace fw
