#include "clocksetwatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace desk {

const ClockSetWatch::Kernel ClockSetWatch::system{&timerfd_create, &timerfd_settime, &::read};

ClockSetWatch::ClockSetWatch(QObject *parent)
    : ClockSetWatch(system, parent)
{
}

ClockSetWatch::ClockSetWatch(const Kernel &kernel, QObject *parent)
    : QObject(parent)
    , m_kernel(kernel)
    , m_fd(m_kernel.create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0)
        return;
    arm();
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockSetWatch::readCancellation);
}

ClockSetWatch::~ClockSetWatch()
{
    if (m_fd >= 0)
        close(m_fd);
}

// An expiry that never comes: the timer exists only to be cancelled by a set clock.
// Arming it again after a cancellation is what the kernel asks for the next one.
void ClockSetWatch::arm()
{
    itimerspec never{};
    never.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
    m_kernel.setTime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr);
}

void ClockSetWatch::readCancellation()
{
    std::uint64_t expirations = 0;
    const ssize_t got = m_kernel.read(m_fd, &expirations, sizeof expirations);
    if (got < 0 && errno == ECANCELED) {
        arm();
        emit clockSet();
    }
}

} // namespace desk
