#pragma once

#include <QObject>

namespace fw {
class Entry;
}
namespace fw {
class PanelButton;
}

namespace desk {

// Up and Down (the arrow keys, not the keypad's) in an entry click the panels that step
// its value, so that what the mouse does with the panels the keyboard does too; the
// panels themselves never take the focus. Lives as long as the entry.
class StepKeys : public QObject
{
    Q_OBJECT

public:
    StepKeys(fw::Entry *entry, fw::PanelButton *up, fw::PanelButton *down);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    fw::PanelButton *m_up;
    fw::PanelButton *m_down;
};

} // namespace desk
