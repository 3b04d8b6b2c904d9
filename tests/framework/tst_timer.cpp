#include "error.h"
#include "timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <thread>

// Waits for the timer's first tick and returns when it came, counted from clock's start.
static qint64 firstTickAfter(fw::Timer &timer, const QElapsedTimer &clock)
{
    qint64 at = -1;
    auto connection = QObject::connect(&timer, &fw::Timer::timeout, [&] {
        if (at < 0)
            at = clock.elapsed();
    });
    for (int waited = 0; at < 0 && waited < 3000; waited += 5)
        QTest::qWait(5);
    QObject::disconnect(connection);
    return at;
}

class TestTimer : public QObject
{
    Q_OBJECT

private slots:
    void startsDisabledAtOneSecond();
    void ticksPeriodicallyWhileEnabled();
    void repeatingASettingDoesNotRestart_data();
    void repeatingASettingDoesNotRestart();
    void newIntervalWhileEnabledStartsNewPeriod();
    void newIntervalWhileDisabledDoesNotStart();
    void disablingStopsTicks();
    void noTimerGrantedRaisesTheError();
    void alignedTimerReadsTheClockAfreshEachTick();
    void alignedTimerEnabledAgainWaitsItsFirstPeriod();
    void setClockTicksAtOnceAfterTheFirstPeriod();
};

// The gaps between the first ticks of timer, in milliseconds; fewer if they do not come.
static QList<qint64> tickGaps(fw::Timer &timer, qsizetype count)
{
    QList<qint64> at;
    QElapsedTimer clock;
    clock.start();
    auto connection = QObject::connect(&timer, &fw::Timer::timeout, [&] { at.append(clock.elapsed()); });
    for (int waited = 0; at.size() <= count && waited < 5000; waited += 5)
        QTest::qWait(5);
    QObject::disconnect(connection);
    QList<qint64> gaps;
    for (qsizetype i = 1; i <= count && i < at.size(); ++i)
        gaps.append(at[i] - at[i - 1]);
    return gaps;
}

void TestTimer::startsDisabledAtOneSecond()
{
    fw::Timer timer;
    QVERIFY(!timer.enabled());
    QCOMPARE(timer.interval(), 1000);
}

void TestTimer::ticksPeriodicallyWhileEnabled()
{
    fw::Timer timer;
    timer.setInterval(50);
    QSignalSpy ticks(&timer, &fw::Timer::timeout);
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 2000);
}

void TestTimer::repeatingASettingDoesNotRestart_data()
{
    QTest::addColumn<bool>("enableAgain"); // else: set the same interval again

    QTest::newRow("enabled again") << true;
    QTest::newRow("same interval again") << false;
}

void TestTimer::repeatingASettingDoesNotRestart()
{
    QFETCH(bool, enableAgain);

    fw::Timer timer;
    timer.setInterval(300);
    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true);
    QTest::qWait(150);
    if (enableAgain)
        timer.setEnabled(true);
    else
        timer.setInterval(300);
    // A restart would move the first tick to 450 ms.
    const qint64 at = firstTickAfter(timer, clock);
    QVERIFY2(at >= 290 && at < 420, qPrintable(QString::number(at)));
}

void TestTimer::newIntervalWhileEnabledStartsNewPeriod()
{
    fw::Timer timer;
    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true); // 1000 ms
    QTest::qWait(150);
    timer.setInterval(300); // first tick 300 ms from here, not from the enabling
    const qint64 at = firstTickAfter(timer, clock);
    QVERIFY2(at >= 440 && at < 600, qPrintable(QString::number(at)));
    QCOMPARE(timer.interval(), 300);
}

void TestTimer::newIntervalWhileDisabledDoesNotStart()
{
    fw::Timer timer;
    QSignalSpy ticks(&timer, &fw::Timer::timeout);
    timer.setInterval(20);
    QTest::qWait(100);
    QCOMPARE(ticks.count(), 0);
    QVERIFY(!timer.enabled());
}

void TestTimer::disablingStopsTicks()
{
    fw::Timer timer;
    timer.setInterval(20);
    QSignalSpy ticks(&timer, &fw::Timer::timeout);
    timer.setEnabled(true);
    QTRY_VERIFY(ticks.count() >= 1);
    timer.setEnabled(false);
    const qsizetype seen = ticks.count();
    QTest::qWait(100);
    QCOMPARE(ticks.count(), seen);
}

// A thread that Qt did not start has no event dispatcher, so the system grants no timer there.
void TestTimer::noTimerGrantedRaisesTheError()
{
    QString message;
    bool enabledAfter = true;
    QTest::ignoreMessage(QtWarningMsg, "QObject::startTimer: Timers can only be used with threads started with QThread");
    std::thread([&] {
        fw::Timer timer;
        try {
            timer.setEnabled(true);
        } catch (const fw::Error &error) {
            message = error.message();
        }
        enabledAfter = timer.enabled();
    }).join();
    QCOMPARE(message, QStringLiteral("Nicht genügend Timer verfügbar"));
    QVERIFY(!enabledAfter);
}

// Each tick reads the clock once more and waits for the rest of that second, whatever
// the last reading said: a clock that moved between ticks is followed at once. The
// handlers see that same reading, and the clock is read once a tick, no more.
void TestTimer::alignedTimerReadsTheClockAfreshEachTick()
{
    const QList<int> milliseconds{100, 700, 250, 250, 250};
    qsizetype readings = 0;
    fw::Timer timer;
    timer.setInterval(50);
    timer.alignToSecondsOf([&] { return QTime(12, 0, 0, milliseconds[std::min(readings++, milliseconds.size() - 1)]); });
    QCOMPARE(timer.reading(), QTime());
    QList<int> seen;
    QList<qsizetype> readingsAtTick;
    connect(&timer, &fw::Timer::timeout, this, [&] {
        seen.append(timer.reading().msec());
        readingsAtTick.append(readings);
    });
    timer.setEnabled(true);
    const QList<qint64> gaps = tickGaps(timer, 3);
    const QList<qint64> expected{900, 300, 750};
    QCOMPARE(gaps.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(gaps[i] >= expected[i] && gaps[i] < expected[i] + 60, qPrintable(QString::number(gaps[i])));
    QCOMPARE(seen.mid(0, 4), milliseconds.mid(0, 4));
    QCOMPARE(readingsAtTick.mid(0, 4), (QList<qsizetype>{1, 2, 3, 4}));
}

void TestTimer::alignedTimerEnabledAgainWaitsItsFirstPeriod()
{
    fw::Timer timer;
    timer.setInterval(300);
    timer.alignToSecondsOf([] { return QTime(12, 0, 0, 990); }); // 10 ms to each next second
    QSignalSpy ticks(&timer, &fw::Timer::timeout);
    timer.setEnabled(true);
    QTRY_VERIFY(ticks.count() >= 3);
    timer.setEnabled(false);
    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true);
    const qint64 at = firstTickAfter(timer, clock);
    QVERIFY2(at >= 290 && at < 420, qPrintable(QString::number(at)));
}

// A set clock (told as the clock-set watch tells it, since no test may set the
// computer's clock) brings a
// tick at once once the first period is over; within it, the first tick is still to
// come at its time and reads the new time itself; a disabled timer stays quiet.
void TestTimer::setClockTicksAtOnceAfterTheFirstPeriod()
{
    fw::Timer timer;
    timer.setInterval(300);
    timer.alignToSecondsOf([] { return QTime(12, 0, 0, 0); }); // each next second 1 s away
    QSignalSpy ticks(&timer, &fw::Timer::timeout);
    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true);
    timer.clockWasSet();
    QCOMPARE(ticks.count(), 0);
    const qint64 at = firstTickAfter(timer, clock);
    QVERIFY2(at >= 290 && at < 420, qPrintable(QString::number(at)));

    timer.clockWasSet();
    QCOMPARE(ticks.count(), 2);
    timer.setEnabled(false);
    timer.clockWasSet();
    QCOMPARE(ticks.count(), 2);
}

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
