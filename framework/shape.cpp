#include "shape.h"

#include <QPainter>

namespace fw {

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
    setOpaqueWhenRectangle();
}

void Shape::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    setOpaqueWhenRectangle();
    update();
}

// A rectangle covers every pixel of its box, so Qt need not paint what lies beneath
// it when it changes colour; a circle leaves its corners to the window.
void Shape::setOpaqueWhenRectangle()
{
    setAttribute(Qt::WA_OpaquePaintEvent, m_kind == Rectangle);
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
    if (m_kind == Rectangle) {
        // Two solid fills cost a fraction of a stroked rectangle, and a lamp repaints
        // on every tick of the clock: the outline is the box's edge, the fill inside it.
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), m_brushColor);
        return;
    }
    painter.drawPixmap(0, 0, m_circles.picture(size(), devicePixelRatioF(), m_brushColor));
}

} // namespace fw
