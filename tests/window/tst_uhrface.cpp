#include "uhrfixture.h"

#include "face.h"

#include <memory>

// The face as a person reads it: at every value of each row, its lit lamps are the
// leftmost ones on the screen, in their colours. The expected picture comes from the
// reading rule alone, and the lamps are read at their places on the screen, so a
// lamp that ZeitAnzeigen sets in another lamp's place is caught.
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

// One window for all rows: each row sets the whole clock state before it redraws.
void TestUhrFace::initTestCase()
{
    uhr = showClockWindow();
    QVERIFY(uhr);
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

    showClockState(*uhr, stunde, minute, sekunde);
    QCOMPARE(paintedLampPicture(*uhr), face(stunde, minute, sekunde));
}

QTEST_MAIN(TestUhrFace)
#include "tst_uhrface.moc"
