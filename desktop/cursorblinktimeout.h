#pragma once

#include <QObject>
#include <QTimer>

namespace desk {

// The text cursor stops blinking after a while without input, as the cursors of the
// desktop's other programs do (GTK's gtk-cursor-blink-timeout, 10 s by default): it
// then stays shown, and an idle window wakes nobody. Any key or click lets it blink
// again. Qt 6.4 has no such setting of its own; this watches the whole application.
class CursorBlinkTimeout : public QObject
{
    Q_OBJECT

public:
    // The desktop's own default: GTK's gtk-cursor-blink-timeout.
    static constexpr int desktopTimeout = 10000; // milliseconds

    explicit CursorBlinkTimeout(int milliseconds = desktopTimeout, QObject *parent = nullptr);
    ~CursorBlinkTimeout() override;

    bool blinking() const { return !m_stopped; }
    int timeout() const { return m_quiet.interval(); } // milliseconds without input

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopBlinking();

    QTimer m_quiet;
    int m_flashTime; // the desktop's blink period, restored with the next input
    bool m_stopped = false;
};

} // namespace desk
