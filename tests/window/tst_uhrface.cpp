#include "uhrfixture.h"

#include "clockstate.h"

#include <algorithm>
#include <memory>

// The face as a person reads it: at every value of each row, its lit lamps are the
// leftmost ones on the screen, in their colours. The expected picture is worked out
// here from the reading rule alone, and the lamps are read at their places on the
// screen, so a lamp that ZeitAnzeigen sets in another lamp's place is caught.
class TestUhrFace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { uhr.reset(); }
    void litLampsAreTheLeftmostOnScreen_data();
    void litLampsAreTheLeftmostOnScreen();

private:
    std::unique_ptr<TUhr> uhr;
};

// One row of count lamps whose first lit ones are on; the lamps at the places in red
// (counted from 1) light red, the others yellow.
static QString row(int lit, int count, std::initializer_list<int> red = {})
{
    QString lamps;
    for (int place = 1; place <= count; ++place)
        lamps += place > lit ? u'.' : std::find(red.begin(), red.end(), place) != red.end() ? u'R' : u'Y';
    return lamps;
}

static QString face(int stunde, int minute, int sekunde)
{
    return QStringList{row(sekunde % 2 == 0 ? 1 : 0, 1), row(stunde / 5, 4), row(stunde % 5, 4),
                       row(minute / 5, 11, {3, 6, 9}), row(minute % 5, 4)}
        .join(u' ');
}

void TestUhrFace::initTestCase()
{
    uhr = std::make_unique<TUhr>();
    uhr->show();
    QVERIFY(QTest::qWaitForWindowExposed(uhr.get()));
}

void TestUhrFace::litLampsAreTheLeftmostOnScreen_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("sekunde");

    // Every value of a row, with the other rows at a value that lights part of them.
    for (int stunde = 0; stunde <= 23; ++stunde)
        QTest::addRow("hour %d", stunde) << stunde << 17 << 8;
    for (int minute = 0; minute <= 59; ++minute)
        QTest::addRow("minute %d", minute) << 13 << minute << 9;
    QTest::newRow("odd second") << 0 << 0 << 1;
    QTest::newRow("even second") << 0 << 0 << 58;
}

void TestUhrFace::litLampsAreTheLeftmostOnScreen()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, sekunde);

    Stunde = stunde;
    Minute = minute;
    Sekunde = sekunde;
    uhr->ZeitAnzeigen();
    QCOMPARE(paintedLampPicture(*uhr), face(stunde, minute, sekunde));
}

QTEST_MAIN(TestUhrFace)
#include "tst_uhrface.moc"
