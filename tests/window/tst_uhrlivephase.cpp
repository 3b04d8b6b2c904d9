#include "uhrfixture.h"

#include "face.h"
#include "fixedlocaltime.h"
#include "timer.h"

#include "localtime.h"

#include <QElapsedTimer>
#include <QSignalSpy>

// When the live clock ticks, read through the local time the window tests fix: after
// the first tick, one interval after the command, each tick comes when the clock's
// second changes, and whatever the clock says then is on the lamps.
class TestUhrLivePhase : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uhr.reset(); }

    void ticksFollowTheSeconds_data();
    void ticksFollowTheSeconds();
    void clockJumpShownWithinASecond_data();
    void clockJumpShownWithinASecond();
    void oneReadingPerTick();

private:
    fw::Timer *liveTimer() { return component<fw::Timer>(*uhr, "SystemzeitNehmer"); }
    void startLiveClockAt(QTime reading);

    std::unique_ptr<TUhr> uhr;
};

void TestUhrLivePhase::startLiveClockAt(QTime reading)
{
    uhr = showClockWindow(reading);
    QVERIFY(uhr);
    chooseCommand(*uhr, "Uhrzeitholen1");
}

void TestUhrLivePhase::ticksFollowTheSeconds_data()
{
    QTest::addColumn<int>("millisecond"); // of every reading
    QTest::addColumn<int>("delay");       // from one tick to the next, after the first

    QTest::newRow("on the second") << 0 << 1000;
    QTest::newRow("0.4 s past") << 400 << 600;
    QTest::newRow("just before the next") << 999 << 1;
}

// Whatever the phase of the clock, the lamps keep what they showed for one interval;
// from then on each tick comes as the clock's next second begins.
void TestUhrLivePhase::ticksFollowTheSeconds()
{
    QFETCH(int, millisecond);
    QFETCH(int, delay);

    startLiveClockAt(QTime(13, 17, 8, millisecond));
    QList<qint64> ticks;
    QString firstShown;
    QElapsedTimer sinceCommand;
    sinceCommand.start();
    // Connected after the window's own handler, so it sees each tick's result.
    connect(liveTimer(), &fw::Timer::timeout, this, [&] {
        ticks.append(sinceCommand.elapsed());
        if (ticks.size() == 1)
            firstShown = lampPicture(*uhr);
    });
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 3, 5000);
    QVERIFY2(ticks[0] >= 990 && ticks[0] < 1300, qPrintable(QString::number(ticks[0])));
    QCOMPARE(firstShown, face(13, 17, 8));
    for (qsizetype i = 1; i < 3; ++i) {
        const qint64 gap = ticks[i] - ticks[i - 1];
        QVERIFY2(gap >= delay && gap < delay + 60, qPrintable(QStringLiteral("%1 ms, not %2").arg(gap).arg(delay)));
    }
}

void TestUhrLivePhase::clockJumpShownWithinASecond_data()
{
    QTest::addColumn<QTime>("before");
    QTest::addColumn<QTime>("after");

    QTest::newRow("set back 5 h") << QTime(13, 17, 8, 400) << QTime(8, 17, 9, 400);
    QTest::newRow("set forward 3 h") << QTime(13, 17, 8, 400) << QTime(16, 17, 9, 400);
    QTest::newRow("forward past midnight") << QTime(23, 59, 58, 0) << QTime(2, 0, 1, 700);
    QTest::newRow("time zone +05:30") << QTime(13, 17, 8, 0) << QTime(18, 47, 9, 0);
    QTest::newRow("resumed hours later, late in a second") << QTime(22, 0, 0, 100) << QTime(7, 31, 12, 950);
}

void TestUhrLivePhase::clockJumpShownWithinASecond()
{
    QFETCH(QTime, before);
    QFETCH(QTime, after);

    startLiveClockAt(before);
    QSignalSpy tick(liveTimer(), &fw::Timer::timeout);
    QVERIFY(tick.wait(2000));
    QCOMPARE(lampPicture(*uhr), face(before.hour(), before.minute(), before.second()));

    const QString expected = face(after.hour(), after.minute(), after.second());
    QElapsedTimer sinceJump;
    qint64 shownAfter = -1;
    // Connected after the window's own handler, so it sees each tick's result.
    connect(liveTimer(), &fw::Timer::timeout, this, [&] {
        if (shownAfter < 0 && lampPicture(*uhr) == expected)
            shownAfter = sinceJump.elapsed();
    });
    sinceJump.start();
    fixedLocalTime = after;
    QTRY_VERIFY_WITH_TIMEOUT(shownAfter >= 0, 2000);
    // The next tick, at the end of the second the clock was in, shows it: never later.
    QVERIFY2(shownAfter <= 1000 - before.msec() + 30, qPrintable(QString::number(shownAfter)));
}

namespace {

int readings = 0;

QTime countedReading()
{
    ++readings;
    return fixedLocalTime;
}

} // namespace

// A tick shows the very reading its next tick is scheduled by: the clock is read once.
void TestUhrLivePhase::oneReadingPerTick()
{
    startLiveClockAt(QTime(9, 0, 0, 999)); // a tick every millisecond or so
    QSignalSpy tick(liveTimer(), &fw::Timer::timeout);
    QVERIFY(tick.wait(2000));
    readLocalTimeFrom(&countedReading);
    readings = 0;
    QList<int> readingsAtTick;
    connect(liveTimer(), &fw::Timer::timeout, this, [&] { readingsAtTick.append(readings); });
    QTRY_VERIFY_WITH_TIMEOUT(readingsAtTick.size() >= 5, 2000);
    readLocalTimeFrom([] { return fixedLocalTime; });
    for (qsizetype i = 0; i < readingsAtTick.size(); ++i)
        QCOMPARE(readingsAtTick[i], int(i) + 1);
}

QTEST_MAIN(TestUhrLivePhase)
#include "tst_uhrlivephase.moc"
