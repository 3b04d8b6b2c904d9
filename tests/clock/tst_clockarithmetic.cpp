#include "clockarithmetic.h"

#include <QTest>

#include <cstdint>
#include <limits>

static constexpr int max = std::numeric_limits<std::int32_t>::max();
static constexpr int min = std::numeric_limits<std::int32_t>::min();

class TestClockArithmetic : public QObject
{
    Q_OBJECT

private slots:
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
    QTest::newRow("hour up wraps above 23") << true << 23 << 23 << 0;
    QTest::newRow("hour down wraps below 0") << false << 23 << 0 << 23;
    QTest::newRow("minute up wraps above 59") << true << 59 << 59 << 0;
    QTest::newRow("minute down wraps below 0") << false << 59 << 0 << 59;
    QTest::newRow("out of range 30 down, no wrap") << false << 23 << 30 << 29;
    QTest::newRow("out of range 30 up wraps") << true << 23 << 30 << 0;
    QTest::newRow("negative -5 up, no wrap") << true << 23 << -5 << -4;
    QTest::newRow("negative -5 down wraps") << false << 23 << -5 << 23;
    QTest::newRow("largest up wraps to smallest") << true << 23 << max << min;
    QTest::newRow("smallest down wraps to largest") << false << 59 << min << max;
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
    QTest::newRow("10:59 carries") << 10 << 59 << 11 << 0;
    QTest::newRow("23:59 wraps the day") << 23 << 59 << 0 << 0;
    QTest::newRow("minute 75 carries") << 5 << 75 << 6 << 0;
    QTest::newRow("hour 30 wraps on carry") << 30 << 59 << 0 << 0;
    QTest::newRow("hour 30 without carry") << 30 << 10 << 30 << 11;
    QTest::newRow("negative minute counts up") << 4 << -3 << 4 << -2;
    QTest::newRow("largest minute wraps, no carry") << 4 << max << 4 << min;
    QTest::newRow("largest hour on carry") << max << 59 << min << 0;
}

void TestClockArithmetic::advanceOneMinute()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);

    std::int32_t h = stunde, m = minute;
    ::advanceOneMinute(h, m);
    QTEST(int(h), "expectedStunde");
    QTEST(int(m), "expectedMinute");
}

QTEST_GUILESS_MAIN(TestClockArithmetic)
#include "tst_clockarithmetic.moc"
