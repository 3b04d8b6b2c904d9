#include "panelbutton.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOptionFrame>

namespace fw {

PanelButton::PanelButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QSize PanelButton::sizeHint() const
{
    const QSize caption = fontMetrics().size(Qt::TextSingleLine, text());
    return caption + QSize(2 * frameWidth, 2 * frameWidth);
}

// What QFrame draws for a raised panel of line width 1, and inside it what QLabel
// draws for centred plain text. The panel looks the same pressed or not, as it always has.
void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Raised;
    frame.lineWidth = frameWidth;
    frame.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);

    const int direction = text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth),
                          Qt::AlignCenter | direction, frame.palette, isEnabled(), text(), QPalette::WindowText);
}

} // namespace fw
