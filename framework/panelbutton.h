#pragma once

#include <QAbstractButton>

namespace fw {

// A small button drawn as a raised panel with a centred caption, pixel for pixel as a
// QLabel with a raised panel frame draws it. To Qt, and so to assistive technology,
// it is a button: Qt's own button interface presses it. It never takes the focus;
// Qt delivers no mouse input to it while it is hidden, and no click while it is
// disabled, so its window disables it while it is hidden.
class PanelButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PanelButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int frameWidth = 1;
};

} // namespace fw
