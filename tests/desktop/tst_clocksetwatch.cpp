#include "clocksetwatch.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// A kernel of the test's own: the timerfd is the read end of a pipe, and a byte the
// test writes into it is a set clock, which the next read reports as the kernel does,
// with ECANCELED. Every arming is kept.
struct Arming {
    int fd;
    int flags;
    time_t expiry;
};
QList<Arming> armings;
int pipeEnds[2] = {-1, -1};
bool noTimerfd = false;
bool cancelled = true; // what a readable fd means: a set clock, else an expiry

int fakeCreate(int clock, int flags)
{
    if (noTimerfd || clock != CLOCK_REALTIME || !(flags & TFD_NONBLOCK)) {
        errno = EINVAL;
        return -1;
    }
    return pipeEnds[0];
}

int fakeSetTime(int fd, int flags, const itimerspec *value, itimerspec *)
{
    armings.append({fd, flags, value->it_value.tv_sec});
    return 0;
}

ssize_t fakeRead(int fd, void *buffer, size_t size)
{
    char byte;
    if (::read(fd, &byte, 1) != 1) {
        errno = EAGAIN;
        return -1;
    }
    if (cancelled) {
        errno = ECANCELED;
        return -1;
    }
    std::uint64_t one = 1;
    memcpy(buffer, &one, std::min(size, sizeof one));
    return ssize_t(sizeof one);
}

const desk::ClockSetWatch::Kernel fakeKernel{&fakeCreate, &fakeSetTime, &fakeRead};

void setTheClock()
{
    QVERIFY(::write(pipeEnds[1], "s", 1) == 1);
}

} // namespace

// The watch arms a real-time timerfd that only a set clock cancels, tells of each set
// clock once and arms it again for the next; nothing else makes it tell.
class TestClockSetWatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void armsOnlyForASetClock();
    void tellsEachSetClockAndArmsAgain_data();
    void tellsEachSetClockAndArmsAgain();
    void anExpiryTellsNothing();
    void withoutTimerfdNeverTells();
    void theSystemsKernelTakesIt();
};

void TestClockSetWatch::init()
{
    armings.clear();
    noTimerfd = false;
    cancelled = true;
    QCOMPARE(pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC), 0);
}

void TestClockSetWatch::cleanup()
{
    // The watch closed the read end, its timerfd.
    ::close(pipeEnds[1]);
}

void TestClockSetWatch::armsOnlyForASetClock()
{
    desk::ClockSetWatch watch(fakeKernel);
    QVERIFY(watch.watching());
    QCOMPARE(armings.size(), 1);
    QCOMPARE(armings[0].fd, pipeEnds[0]);
    QCOMPARE(armings[0].flags, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET);
    // An expiry that never comes: far beyond any date the program will see.
    QVERIFY(armings[0].expiry > std::time(nullptr) + 1000 * 365 * 24 * 3600LL);
}

void TestClockSetWatch::tellsEachSetClockAndArmsAgain_data()
{
    QTest::addColumn<int>("sets");

    QTest::newRow("once") << 1;
    QTest::newRow("three times") << 3;
}

void TestClockSetWatch::tellsEachSetClockAndArmsAgain()
{
    QFETCH(int, sets);

    desk::ClockSetWatch watch(fakeKernel);
    QSignalSpy told(&watch, &desk::ClockSetWatch::clockSet);
    for (int i = 1; i <= sets; ++i) {
        setTheClock();
        QTRY_COMPARE(told.count(), i);
        QCOMPARE(armings.size(), 1 + i);
        QCOMPARE(armings.constLast().flags, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET);
    }
    QTest::qWait(50);
    QCOMPARE(told.count(), sets);
}

void TestClockSetWatch::anExpiryTellsNothing()
{
    cancelled = false;
    desk::ClockSetWatch watch(fakeKernel);
    QSignalSpy told(&watch, &desk::ClockSetWatch::clockSet);
    setTheClock();
    QTest::qWait(50);
    QCOMPARE(told.count(), 0);
    QCOMPARE(armings.size(), 1);
}

void TestClockSetWatch::withoutTimerfdNeverTells()
{
    noTimerfd = true;
    {
        desk::ClockSetWatch watch(fakeKernel);
        QVERIFY(!watch.watching());
        QCOMPARE(armings.size(), 0);
    }
    ::close(pipeEnds[0]); // not the watch's
}

// The real kernel grants the timer and takes its flags; that it is cancelled when
// the clock is set is the kernel's promise, which no test may try.
void TestClockSetWatch::theSystemsKernelTakesIt()
{
    ::close(pipeEnds[0]);
    desk::ClockSetWatch watch;
    QVERIFY(watch.watching());
    QSignalSpy told(&watch, &desk::ClockSetWatch::clockSet);
    QTest::qWait(50);
    QCOMPARE(told.count(), 0);
}

QTEST_GUILESS_MAIN(TestClockSetWatch)
#include "tst_clocksetwatch.moc"
