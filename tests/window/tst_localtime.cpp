#include "localtime.h"

#include <QTest>

#include <cstdlib>

// The live clock's reading of the local time follows a change of time zone at once:
// every reading is taken afresh, with no zone remembered from an earlier one.
class TestLocalTime : public QObject
{
    Q_OBJECT

private slots:
    void newTimeZoneShownByTheNextReading_data();
    void newTimeZoneShownByTheNextReading();
};

// Seconds from a to b on a 24-hour dial, in the range -12 h to +12 h.
static int secondsBetween(QTime a, QTime b)
{
    int difference = a.secsTo(b);
    if (difference > 12 * 3600)
        difference -= 24 * 3600;
    if (difference < -12 * 3600)
        difference += 24 * 3600;
    return difference;
}

void TestLocalTime::newTimeZoneShownByTheNextReading_data()
{
    QTest::addColumn<QByteArray>("zone"); // POSIX zone rules, so no time zone data is needed
    QTest::addColumn<int>("aheadOfUtc");  // seconds

    QTest::newRow("+05:30") << QByteArray("IST-5:30") << 5 * 3600 + 1800;
    QTest::newRow("-08:00") << QByteArray("PST8") << -8 * 3600;
    QTest::newRow("UTC again") << QByteArray("UTC0") << 0;
}

void TestLocalTime::newTimeZoneShownByTheNextReading()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, aheadOfUtc);

    qputenv("TZ", "UTC0");
    const QTime utc = readLocalTime();
    qputenv("TZ", zone);
    const QTime local = readLocalTime();
    const int ahead = secondsBetween(utc, local);
    QVERIFY2(qAbs(ahead - aheadOfUtc) <= 2, qPrintable(QString::number(ahead)));
}

QTEST_GUILESS_MAIN(TestLocalTime)
#include "tst_localtime.moc"
