#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QKeyEvent;

// Keys as Qt's accessibility bridge passes them while a screen reader listens (Qt 6.4,
// AT-SPI): a key that no shortcut took is held back while the screen reader is asked
// about it, and once it answered a copy, no longer spontaneous, is posted to where the
// key went. Filters installed after this one (as QMenuBar installs its Alt filter when
// Alt goes down) still see the real key first. Holds keys for as long as it lives.
class HeldKeys : public QObject
{
public:
    HeldKeys();
    ~HeldKeys() override;

    // The screen reader lets every key held so far go: their copies arrive, in order.
    void answer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> m_copies;
};
