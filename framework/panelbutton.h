#pragma once

#include <QLabel>

namespace fw {

// A raised panel with a centred caption, used as a small button. It never takes
// the focus; Qt delivers no mouse input to it while it is hidden or disabled.
class PanelButton : public QLabel
{
    Q_OBJECT

public:
    explicit PanelButton(QWidget *parent = nullptr);

    // A click from elsewhere than the mouse (assistive technology): it fires only
    // where a mouse click could, on a panel that is visible and enabled.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace fw
