#include "face.h"
#include "x11driver.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// The live clock follows a set clock: the real program under libfaketime, whose clock
// is moved by hours while it runs, shows the new time within a second.
class TestE2EClockJump : public QObject
{
    Q_OBJECT

private slots:
    void jumpShownWithinASecond_data();
    void jumpShownWithinASecond();
};

// libfaketime reads its offset from this file on every reading of the clock.
static bool setOffset(const QString &file, qint64 seconds)
{
    QFile rc(file);
    return rc.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && rc.write((seconds < 0 ? QStringLiteral("-%1\n") : QStringLiteral("+%1\n")).arg(qAbs(seconds)).toLatin1()) > 0;
}

// The hour and minute rows the lamps show, the seconds lamp left out: a screenshot
// never quite knows which second it caught, but it knows the minute but for a moment.
static QString hoursAndMinutes(const QString &lamps)
{
    return lamps.mid(2);
}

// Whether the lamps show the local time moved by offset, at the minute when the
// shot was taken or the one before (a shot at a minute's turn may catch either).
static bool showsTimeMovedBy(const QString &lamps, qint64 offset, const QDateTime &shotAt)
{
    for (const qint64 back : {0, 2}) {
        const QTime t = shotAt.addSecs(offset - back).time();
        if (hoursAndMinutes(lamps) == hoursAndMinutes(face(t.hour(), t.minute(), 0)))
            return true;
    }
    return false;
}

void TestE2EClockJump::jumpShownWithinASecond_data()
{
    QTest::addColumn<qint64>("offset"); // seconds the clock is set by

    QTest::newRow("forward 5 h 30 min") << qint64(5 * 3600 + 30 * 60);
    QTest::newRow("back 7 h 20 min") << qint64(-(7 * 3600 + 20 * 60));
}

void TestE2EClockJump::jumpShownWithinASecond()
{
    QFETCH(qint64, offset);

    QTemporaryDir dir;
    const QString rc = dir.filePath(QStringLiteral("faketime.rc"));
    QVERIFY(setOffset(rc, 0));
    // The monotonic clock stays true, as when a real clock is set. A sanitized build
    // must let the preloaded library come before its runtime.
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    Program program({}, {"LD_PRELOAD=" FAKETIME_LIBRARY, "FAKETIME_TIMESTAMP_FILE=" + rc, "FAKETIME_NO_CACHE=1",
                         "FAKETIME_DONT_FAKE_MONOTONIC=1",
                         "ASAN_OPTIONS=" + asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0"});
    QVERIFY2(program.start(), qPrintable(program.errors()));
    program.focus();
    program.key(QStringLiteral("alt+a"));
    const auto lamps = [&] { return paintedLamps(program.shot(), program.clientTop()); };
    QTRY_VERIFY_WITH_TIMEOUT(showsTimeMovedBy(lamps(), 0, QDateTime::currentDateTime()), 5000);

    QVERIFY(setOffset(rc, offset));
    QElapsedTimer sinceJump;
    sinceJump.start();
    qint64 shownAfter = -1;
    while (shownAfter < 0 && sinceJump.elapsed() < 5000) {
        if (showsTimeMovedBy(lamps(), offset, QDateTime::currentDateTime()))
            shownAfter = sinceJump.elapsed(); // the new time was there by the end of this shot
        else
            QThread::msleep(10);
    }
    QVERIFY2(shownAfter >= 0, "the new time never showed");
    // A second, and the few milliseconds a screenshot takes.
    QVERIFY2(shownAfter <= 1050, qPrintable(QStringLiteral("shown %1 ms after the jump").arg(shownAfter)));
    QTest::qWait(1500); // and it stays: no tick goes back to the old time
    QVERIFY(showsTimeMovedBy(lamps(), offset, QDateTime::currentDateTime()));
}

QTEST_MAIN(TestE2EClockJump)
#include "tst_e2eclockjump.moc"
