#pragma once

#include <QObject>

class QSocketNotifier;

namespace desk {

// Tells at once when the computer's real-time clock is set: by hand, by time
// synchronisation, or on a resume from suspend. The kernel says so through a timerfd
// armed on CLOCK_REALTIME with TFD_TIMER_CANCEL_ON_SET, which costs no wakeup until
// the clock is set. Where the system has no such timer, it never tells.
class ClockSetWatch : public QObject
{
    Q_OBJECT

public:
    explicit ClockSetWatch(QObject *parent = nullptr);
    ~ClockSetWatch() override;

    bool watching() const { return m_fd >= 0; }

signals:
    void clockSet();

private:
    void arm();
    void readCancellation();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace desk
