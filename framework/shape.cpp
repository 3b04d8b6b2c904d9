#include "shape.h"

#include <QPainter>

namespace fw {

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
}

void Shape::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    update();
}

void Shape::setBrushColor(const QColor &color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brushColor);
    // A 1-pixel pen around a rect of size w-1 x h-1 covers exactly the widget's pixels.
    const QRect box(0, 0, width() - 1, height() - 1);
    if (m_kind == Circle)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}

} // namespace fw
