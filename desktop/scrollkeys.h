#pragma once

#include <QObject>

class QScrollArea;

namespace desk {

// While a window's keyboard focus is on no control (the live clock, the simulation),
// the keys that scroll a view elsewhere on the desktop scroll the window's form, so
// that a window smaller than its form can be read to its far corner without a mouse:
// the arrows by a line, Page Up and Page Down by a screen, Home and End to the
// form's top-left and bottom-right corners. The keypad's keys are left to a screen
// reader, which reviews the window with them; keys with Shift, Ctrl or Alt keep
// their meaning, and a control with the focus keeps its keys (Up and Down step an
// entry, and Page Up and Page Down in it scroll nothing). Lives as long as the area.
class ScrollKeys : public QObject
{
    Q_OBJECT

public:
    ScrollKeys(QScrollArea *area, QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *m_area;
};

} // namespace desk
