#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace fw {

// Places a window so that its outer rectangle, frame and title bar included, is outer
// (fitted into the available area of its screen). The frame is known only once a
// window manager has framed the window, so the window is placed again when it is:
// the client area shrinks by the frame. Without a window manager there is no frame and
// the client area is outer itself. Lives as long as the window.
class OuterFramePlacement : public QObject
{
    Q_OBJECT

public:
    OuterFramePlacement(QWidget *window, const QRect &outer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(const QMargins &frame);

    QWidget *m_window;
    QRect m_outer;
    QMargins m_frame;
};

} // namespace fw
