#pragma once

#include <QObject>

#include <sys/types.h>

class QSocketNotifier;
struct itimerspec;

namespace desk {

// Tells at once when the computer's real-time clock is set: by hand, by time
// synchronisation, or on a resume from suspend. The kernel says so through a timerfd
// armed on CLOCK_REALTIME with TFD_TIMER_CANCEL_ON_SET, which costs no wakeup until
// the clock is set. Where the system has no such timer, it never tells.
class ClockSetWatch : public QObject
{
    Q_OBJECT

public:
    // The kernel's three calls the watch makes, as timerfd(2) has them; tests give
    // their own, as no test may set the computer's clock.
    struct Kernel {
        int (*create)(int clock, int flags);
        int (*setTime)(int fd, int flags, const itimerspec *value, itimerspec *old);
        ssize_t (*read)(int fd, void *buffer, size_t size);
    };
    static const Kernel system;

    explicit ClockSetWatch(QObject *parent = nullptr);
    explicit ClockSetWatch(const Kernel &kernel, QObject *parent = nullptr);
    ~ClockSetWatch() override;

    bool watching() const { return m_fd >= 0; }

signals:
    void clockSet();

private:
    void arm();
    void readCancellation();

    Kernel m_kernel;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace desk
