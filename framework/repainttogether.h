#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace fw {

// A widget's repaint at once, before the change that asked for it returns, rather than
// at the event loop's next pass: a clock's tick then paints within the tick, and posts
// no event that would wake the event loop a second time to paint it.
//
// While a RepaintTogether lives, the widgets asked for are painted when it ends: one
// alone at once, several in one paint and one flush of their window, as the event loop
// would have painted them. One lives at a time, on the GUI thread.
class RepaintTogether
{
public:
    RepaintTogether();
    ~RepaintTogether();
    RepaintTogether(const RepaintTogether &) = delete;
    RepaintTogether &operator=(const RepaintTogether &) = delete;

    static void repaint(QWidget *widget);

private:
    std::vector<QPointer<QWidget>> m_widgets;
};

} // namespace fw
