/*
 * Checks the lamps read backwards: which row and place a lamp index stands for, and what time a
 * set of lit lamps tells. The time cases go through lampStates and back through the free
 * timeShown, so values beyond the clock's range are compared with what the lamps can show.
 */
#include "lampface.h"

#include <QTest>

#include <limits>

class TestLampFace : public QObject
{
    Q_OBJECT

private slots:
    void places();
    void timeShown_data();
    void timeShown();
};

void TestLampFace::places()
{
    const auto place = [](std::size_t lamp) {
        const LampPlace p = lampPlace(lamp);
        return QPair<int, int>(int(p.row), p.position);
    };
    QCOMPARE(place(0), qMakePair(int(LampRow::Seconds), 1));
    QCOMPARE(place(1), qMakePair(int(LampRow::FiveHours), 1));
    QCOMPARE(place(4), qMakePair(int(LampRow::FiveHours), 4));
    QCOMPARE(place(5), qMakePair(int(LampRow::OneHour), 1));
    // Indexes run on from row to row while positions restart at 1: the five-minute row begins at
    // index 9, so 11 is its third lamp.
    QCOMPARE(place(11), qMakePair(int(LampRow::FiveMinutes), 3));
    QCOMPARE(place(19), qMakePair(int(LampRow::FiveMinutes), 11));
    QCOMPARE(place(23), qMakePair(int(LampRow::OneMinute), 4));
}

void TestLampFace::timeShown_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");

    QTest::newRow("13:17") << 13 << 17 << 13 << 17;
    QTest::newRow("23:59") << 23 << 59 << 23 << 59;
    QTest::newRow("00:00") << 0 << 0 << 0 << 0;
    QTest::newRow("hour 30 shows 20") << 30 << 0 << 20 << 0;
    QTest::newRow("minute 75 shows 55") << 0 << 75 << 0 << 55;
    QTest::newRow("negative shows nothing") << -3 << -7 << 0 << 0;
    // 2147483647 leaves 2 when divided by 5, and the five-unit rows stop at 4 and 11 lamps: 4 * 5
    // + 2 = 22 and 11 * 5 + 2 = 57.
    QTest::newRow("largest values") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << 22 << 57;
}

void TestLampFace::timeShown()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    // The leading :: is needed because the test method of the same name hides the free function.
    const ShownTime shown = ::timeShown(lampStates(stunde, minute, 0));
    QTEST(shown.hours, "hours");
    QTEST(shown.minutes, "minutes");
}

QTEST_GUILESS_MAIN(TestLampFace)
#include "tst_lampface.moc"
