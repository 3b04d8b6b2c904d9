#pragma once

#include <QObject>

namespace fw {

// A periodic timer on which only a change acts: enabling an enabled timer or setting
// the interval it already has does not restart its period (QTimer::start() would).
// Enabling starts a period at that moment, and so does a new interval while enabled.
// Throws fw::Error "Nicht genügend Timer verfügbar" when the system grants no timer;
// the timer then stays disabled.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

signals:
    void timeout();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void restart();
    void stop();

    bool m_enabled = false;
    int m_interval = 1000;
    int m_timerId = 0;
};

} // namespace fw
