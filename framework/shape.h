#pragma once

#include "circlepictures.h"
#include "colourpresenter.h"

#include <QColor>
#include <QWidget>

namespace fw {

// A lamp: a rectangle or a circle filling its box, with a 1-pixel black outline
// along the box's edge. Repaints only when its fill colour really changes.
class Shape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    enum Kind { Rectangle, Circle };
    Q_ENUM(Kind)

    explicit Shape(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color);

    // Asked first to show each new colour (see ColourPresenter); not owned, it lives as
    // long as the shape or is set back to none.
    void setColourPresenter(ColourPresenter *presenter) { m_presenter = presenter; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setOpaqueWhereKnown();
    QColor colourBeneath() const;

    Kind m_kind = Rectangle;
    QColor m_brushColor = Qt::white;
    ColourPresenter *m_presenter = nullptr;
    CirclePictures m_circles;
};

} // namespace fw
