/*
 * Table-driven checks of wrapping clock arithmetic: single steps up or down within a highest
 * value, and a one-minute advance over an hour and minute pair. Data functions fill rows with
 * inputs and expected results, and Qt Test runs the matching test function once per row. Besides
 * ordinary times, the rows pin down results for stored values outside the clock range and at the
 * 32-bit limits.
 */
#include "clockarithmetic.h"

#include <QTest>

#include <cstdint>
#include <limits>

// Declared int because Qt Test checks the type of a streamed value against its column, and the
// number columns are int.
static constexpr int max = std::numeric_limits<std::int32_t>::max();
static constexpr int min = std::numeric_limits<std::int32_t>::min();

class TestClockArithmetic : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data function by the _data suffix, so both must be renamed
    // together.
    void steppers_data();
    void steppers();
    void advanceOneMinute_data();
    void advanceOneMinute();
};

void TestClockArithmetic::steppers_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("hour up") << true << 23 << 7 << 8;
    // Each bound from both sides: the last step that stays, the first that wraps.
    QTest::newRow("hour up 22 to 23, no wrap") << true << 23 << 22 << 23;
    QTest::newRow("hour up wraps above 23") << true << 23 << 23 << 0;
    QTest::newRow("hour down 1 to 0, no wrap") << false << 23 << 1 << 0;
    QTest::newRow("hour down wraps below 0") << false << 23 << 0 << 23;
    QTest::newRow("minute up 58 to 59, no wrap") << true << 59 << 58 << 59;
    QTest::newRow("minute up wraps above 59") << true << 59 << 59 << 0;
    QTest::newRow("minute down 1 to 0, no wrap") << false << 59 << 1 << 0;
    QTest::newRow("minute down wraps below 0") << false << 59 << 0 << 59;
    // A stored value beyond the other bound just moves by one.
    QTest::newRow("out of range 30 down, no wrap") << false << 23 << 30 << 29;
    // The stepped value is compared with the bound: 31 is above 23, so the result is 0, not 31 -
    // 24 = 7.
    QTest::newRow("out of range 30 up wraps") << true << 23 << 30 << 0;
    // Stepping up ignores the lower bound, so -4 stays although it is negative.
    QTest::newRow("negative -5 up, no wrap") << true << 23 << -5 << -4;
    QTest::newRow("negative -5 down wraps") << false << 23 << -5 << 23;
    // The step itself wraps around 32 bits, and the result is not past the bound.
    QTest::newRow("largest hour up wraps to smallest") << true << 23 << max << min;
    QTest::newRow("smallest hour down wraps to largest") << false << 23 << min << max;
    QTest::newRow("largest minute up wraps to smallest") << true << 59 << max << min;
    QTest::newRow("smallest minute down wraps to largest") << false << 59 << min << max;
}

void TestClockArithmetic::steppers()
{
    QFETCH(bool, up);
    QFETCH(int, highest);
    QFETCH(int, value);
    QFETCH(int, expected);

    QCOMPARE(up ? stepUp(value, highest) : stepDown(value, highest), expected);
}

void TestClockArithmetic::advanceOneMinute_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("expectedStunde");
    QTest::addColumn<int>("expectedMinute");

    QTest::newRow("00:00") << 0 << 0 << 0 << 1;
    QTest::newRow("13:17") << 13 << 17 << 13 << 18;
    // The minute's carry and the hour's wrap, each from both sides.
    QTest::newRow("10:58, no carry") << 10 << 58 << 10 << 59;
    QTest::newRow("10:59 carries") << 10 << 59 << 11 << 0;
    QTest::newRow("22:58, no carry") << 22 << 58 << 22 << 59;
    QTest::newRow("22:59 carries to 23") << 22 << 59 << 23 << 0;
    QTest::newRow("23:59 wraps the day") << 23 << 59 << 0 << 0;
    // Stored values out of range.
    QTest::newRow("minute 75 carries") << 5 << 75 << 6 << 0;
    QTest::newRow("hour 30 wraps on carry") << 30 << 59 << 0 << 0;
    // The hour is range-checked only on a carry; minute 11 gives none, so 30 survives.
    QTest::newRow("hour 30 without carry") << 30 << 10 << 30 << 11;
    QTest::newRow("negative minute counts up") << 4 << -3 << 4 << -2;
    QTest::newRow("minute -1 to 0, no carry") << 4 << -1 << 4 << 0;
    QTest::newRow("minute 0 to 1") << 4 << 0 << 4 << 1;
    // Both additions wrap around 32 bits.
    QTest::newRow("largest minute wraps, no carry") << 4 << max << 4 << min;
    QTest::newRow("smallest minute counts up") << 4 << min << 4 << min + 1;
    // Minute 60 carries, the hour overflows to the smallest value, and that is not above 23, so it
    // is not reset to 0.
    QTest::newRow("largest hour on carry") << max << 59 << min << 0;
}

void TestClockArithmetic::advanceOneMinute()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);

    // The call changes both variables in place. Its leading :: is needed because the slot of the
    // same name hides the free function.
    std::int32_t h = stunde, m = minute;
    ::advanceOneMinute(h, m);
    // QTEST fetches the expected column itself, and the type compared must match that column,
    // hence int.
    QTEST(int(h), "expectedStunde");
    QTEST(int(m), "expectedMinute");
}

QTEST_GUILESS_MAIN(TestClockArithmetic)
#include "tst_clockarithmetic.moc"
