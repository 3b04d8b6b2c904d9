#include "timer.h"

#include "error.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

namespace fw {

namespace {

// A reading's milliseconds floor the clock's own finer time, so the boundary is
// never aimed at too early.
int millisecondsToNextSecond(QTime reading)
{
    return 1000 - reading.msec();
}

} // namespace

Timer::Timer(QObject *parent)
    : QObject(parent)
{
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        restart();
    else
        stop();
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    if (m_enabled)
        restart();
}

void Timer::alignToSecondsOf(Clock clock)
{
    m_secondsOf = std::move(clock);
}

int Timer::remainingTime() const
{
    if (m_timerId == 0)
        return -1;
    return QAbstractEventDispatcher::instance()->remainingTime(m_timerId);
}

void Timer::restart()
{
    stop();
    m_firstPeriodOver = false;
    if (m_interval <= 0)
        return; // an interval of 0 never ticks
    // The simulation promises a minute every 200 ms; the coarse default drifts.
    m_timerId = startTimer(m_interval, Qt::PreciseTimer);
    if (m_timerId == 0) {
        m_enabled = false; // so that a later attempt tries again
        throw Error(QStringLiteral("Nicht genügend Timer verfügbar"));
    }
}

void Timer::stop()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void Timer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        tick();
}

// An aligned tick reads its clock once: the handlers show that reading, and the next
// tick is scheduled from it before they run. A handler that stops or restarts the
// timer replaces that schedule; then its new state stands.
void Timer::tick()
{
    m_firstPeriodOver = true;
    if (m_secondsOf) {
        m_reading = m_secondsOf();
        scheduleAtNextSecond();
    }
    emit timeout();
}

// One timer at a time, each for the rest of the second just read. Should the system
// grant no new one, the old one goes on at its last delay: late ticks, not none.
void Timer::scheduleAtNextSecond()
{
    const int next = startTimer(millisecondsToNextSecond(m_reading), Qt::PreciseTimer);
    if (next == 0)
        return;
    killTimer(m_timerId);
    m_timerId = next;
}

// Within the first period the first tick is still to come, one interval after the
// enabling, and will read the new time itself.
void Timer::clockWasSet()
{
    if (m_enabled && m_firstPeriodOver)
        tick();
}

} // namespace fw
