#pragma once

namespace fw {

class Shape;

// Shows a shape's new colour on the screen in place of the shape's own paint, where
// the platform can show it more cheaply than the toolkit can paint and flush it. A
// shape asks its presenter first; one that says no leaves the paint to the shape.
class ColourPresenter
{
public:
    virtual ~ColourPresenter() = default;

    // True when the shape's brush colour now shows on the screen.
    virtual bool present(Shape &shape) = 0;
    // The shape's look changed otherwise than by its colour: what was shown is stale.
    virtual void forget(Shape &shape) = 0;
};

} // namespace fw
