#pragma once

#include "shape.h"

// A shape that counts its paints.
class CountingShape : public fw::Shape
{
public:
    using fw::Shape::Shape;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        fw::Shape::paintEvent(event);
    }
};
