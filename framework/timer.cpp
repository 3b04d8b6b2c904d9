#include "timer.h"

#include "error.h"

#include <QTimerEvent>

namespace fw {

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

void Timer::restart()
{
    stop();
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
        emit timeout();
}

} // namespace fw
