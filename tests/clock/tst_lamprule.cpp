/*
 * Pins down the rule that turns hour, minute and second into lamps, in two ways. A table compares
 * whole faces, written as text, for ordinary times, boundaries and extreme values. A sweep over
 * many hours and minutes then checks properties instead of pictures: no gaps in a row, and a
 * correct sum for real times of day.
 */
#include "lamppicture.h"
#include "lamprule.h"
#include "lamptable.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <random>

class TestLampRule : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void rowsLightFromTheLeftAndAddUp();
};

void TestLampRule::picture_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("sekunde");
    QTest::addColumn<QString>("expected");

    constexpr int max = std::numeric_limits<std::int32_t>::max();
    constexpr int min = std::numeric_limits<std::int32_t>::min();

    QTest::newRow("start state") << 0 << 0 << 0 << "Y .... .... ........... ....";
    QTest::newRow("23:59 odd second") << 23 << 59 << 59 << ". YYYY YYY. YYRYYRYYRYY YYYY";
    // Groups are the seconds lamp, five hours, single hours, five minutes and single minutes, with
    // a dot for a dark lamp. Here 13 = 2 * 5 + 3 and 17 = 3 * 5 + 2, and the even second lights
    // the first lamp.
    QTest::newRow("13:17:08") << 13 << 17 << 8 << "Y YY.. YYY. YYR........ YY..";
    QTest::newRow("minute 14") << 0 << 14 << 1 << ". .... .... YY......... YYYY";
    QTest::newRow("minute 15") << 0 << 15 << 1 << ". .... .... YYR........ ....";
    QTest::newRow("hour 30") << 30 << 0 << 0 << "Y YYYY .... ........... ....";
    QTest::newRow("minute 75") << 0 << 75 << 0 << "Y .... .... YYRYYRYYRYY ....";
    QTest::newRow("negative hour and minute") << -3 << -7 << 0 << "Y .... .... ........... ....";
    QTest::newRow("hour -24") << -24 << 0 << 0 << "Y .... .... ........... ....";
    QTest::newRow("largest values") << max << max << max << ". YYYY YY.. YYRYYRYYRYY YY..";
    // Division truncates toward zero, so a negative value gives quotients and remainders of zero
    // or below, which light nothing in the four rows.
    QTest::newRow("smallest values") << min << min << min << "Y .... .... ........... ....";
    QTest::newRow("negative even second") << 0 << 0 << -2 << "Y .... .... ........... ....";
    // In C++ -1 % 2 is -1, not 1, so a parity test against 1 would wrongly take this second for
    // even.
    QTest::newRow("negative odd second") << 0 << 0 << -1 << ". .... .... ........... ....";
    QTest::newRow("07:05") << 7 << 5 << 3 << ". Y... YY.. Y.......... ....";
}

void TestLampRule::picture()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, sekunde);
    QFETCH(QString, expected);

    QCOMPARE(lampPicture(lampStates(stunde, minute, sekunde)), expected);
}

// Whatever the value, each row lights an unbroken run from its left end; in the
// normal ranges the lit lamps add up to the time.
void TestLampRule::rowsLightFromTheLeftAndAddUp()
{
    // The lit lamps of a row, counted from its left end; -1 if one stands right of a dark one.
    const auto litRun = [](const LampStates &states, LampRow row) {
        int lit = 0;
        bool dark = false;
        for (std::size_t i = 0; i < lampCount; ++i) {
            if (lamps[i].row != row)
                continue;
            if (states[i] == LampState::Off)
                dark = true;
            else if (dark)
                return -1;
            else
                ++lit;
        }
        return lit;
    };
    // The order matters: the sums below take lit[0] and lit[2] as the five-unit rows and lit[1]
    // and lit[3] as the single ones.
    const LampRow rows[] = {LampRow::FiveHours, LampRow::OneHour, LampRow::FiveMinutes, LampRow::OneMinute};

    // The fixed seed repeats the same generator sequence on every run, so a failure can be
    // reproduced.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::int32_t> anyValue(std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 200000; ++i) {
        // The first half draws from the whole 32-bit range; the second walks a grid that covers
        // every hour and minute pair from -150 to 149, and so every time of day.
        const std::int32_t stunde = i < 100000 ? anyValue(random) : i % 300 - 150;
        const std::int32_t minute = i < 100000 ? anyValue(random) : i / 300 % 300 - 150;
        const LampStates states = lampStates(stunde, minute, 0);
        int lit[4];
        for (int r = 0; r < 4; ++r) {
            lit[r] = litRun(states, rows[r]);
            // This has to come before the sums, since a -1 from litRun would otherwise be added in
            // as a count.
            QVERIFY2(lit[r] >= 0, qPrintable(QStringLiteral("broken run at %1:%2").arg(stunde).arg(minute)));
        }
        if (stunde >= 0 && stunde <= 23)
            QCOMPARE(5 * lit[0] + lit[1], stunde);
        if (minute >= 0 && minute <= 59)
            QCOMPARE(5 * lit[2] + lit[3], minute);
    }
}

QTEST_GUILESS_MAIN(TestLampRule)
#include "tst_lamprule.moc"
