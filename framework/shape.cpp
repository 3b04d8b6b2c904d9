#include "shape.h"

#include "repainttogether.h"

#include <QEvent>
#include <QPainter>

namespace fw {

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
    setOpaqueWhereKnown();
}

void Shape::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    setOpaqueWhereKnown();
    if (m_presenter)
        m_presenter->forget(*this);
    update();
}

// A rectangle covers every pixel of its box, so Qt need not paint what lies beneath
// it when it changes colour. A circle leaves its corners to the window; where what
// shows there is known to be one colour, it paints them itself, in that colour, and
// Qt paints nothing beneath it either.
void Shape::setOpaqueWhereKnown()
{
    setAttribute(Qt::WA_OpaquePaintEvent, m_kind == Rectangle || colourBeneath().isValid());
}

// The colour the parent fills its background with, where it fills it (as a scroll
// area's widget does) with one solid colour. A lamp's parent draws nothing of its own
// beneath its lamps: it is the form's client area.
QColor Shape::colourBeneath() const
{
    const QWidget *parent = parentWidget();
    if (!parent || !parent->autoFillBackground())
        return QColor();
    const QBrush &brush = parent->palette().brush(parent->backgroundRole());
    if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
        return QColor();
    return brush.color();
}

// What lies beneath may change with the parent and its palette, and a form's parent
// takes its filling when the form is put into its scroll area, after its lamps are
// made: it is looked at again before the shape first shows.
bool Shape::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::Polish)
        setOpaqueWhereKnown();
    return QWidget::event(event);
}

// A new colour is shown by the presenter where it can, else painted at once (see
// RepaintTogether), with the other lamps that change in the same tick where one is living.
void Shape::setBrushColor(const QColor &color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    if (m_presenter && m_presenter->present(*this))
        return;
    RepaintTogether::repaint(this);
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
    const QColor beneath = colourBeneath();
    painter.drawPixmap(0, 0, m_circles.picture(size(), devicePixelRatioF(), m_brushColor,
                                               beneath.isValid() ? beneath : QColor(Qt::transparent)));
}

} // namespace fw
