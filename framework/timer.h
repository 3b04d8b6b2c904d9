#pragma once

#include <QObject>
#include <QTime>

#include <functional>

namespace fw {

// A periodic timer on which only a change acts: enabling an enabled timer or setting
// the interval it already has does not restart its period (QTimer::start() would).
// Enabling starts a period at that moment, and so does a new interval while enabled.
// Throws fw::Error "Nicht genügend Timer verfügbar" when the system grants no timer;
// the timer then stays disabled.
//
// A timer aligned to a clock's seconds keeps its first period, and from then on ticks
// right after each second of that clock begins: every tick reads the clock afresh, once,
// and schedules the next at the following second boundary, so a clock that is set, a
// resume from suspend or a new time zone is shown from the next tick on, with no
// catch-up ticks.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    using Clock = std::function<QTime()>;
    void alignToSecondsOf(Clock clock);
    // Qt's timers run on the monotonic clock, which a set wall clock does not move: told
    // that the clock was set, an aligned timer ticks at once and is on the new second
    // from then on.
    void clockWasSet();
    // An aligned timer's reading of its clock at the tick being handled (null before
    // the first): what the tick is to show.
    QTime reading() const { return m_reading; }

    // How long until the next tick, or -1 while disabled.
    int remainingTime() const;

signals:
    void timeout();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void restart();
    void stop();
    void tick();
    void scheduleAtNextSecond();

    bool m_enabled = false;
    int m_interval = 1000;
    int m_timerId = 0;
    Clock m_secondsOf; // empty: periodic
    QTime m_reading;
    bool m_firstPeriodOver = false;
};

} // namespace fw
