#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

namespace desk {

// A control inside a scroll area that gets the keyboard focus, by Tab, by a command
// that shows it or by a click, is scrolled into view: in a window smaller than its
// form the user sees where the keyboard goes. Resizing the window scrolls nothing, so
// the controls stay fixed to the client area's top-left corner while the user drags
// the frame. Lives as long as the area.
class FocusIntoView : public QObject
{
    Q_OBJECT

public:
    explicit FocusIntoView(QScrollArea *area);

private:
    void show(QWidget *focus);

    QScrollArea *m_area;
    QWidget *m_areaWidget; // the same, as a widget: still one while the area is destroyed
};

} // namespace desk
