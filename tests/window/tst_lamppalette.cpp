#include "colourvision.h"
#include "lamppicture.h"
#include "lamppalette.h"

#include <QTest>

// The lamps' two palettes, as every eye sees them: the clock's own colours exactly as
// they always were, and the high-contrast ones, where every lit lamp stands at least
// 3:1 against an unlit one and no lit lamp is darker than an unlit one.
class TestLampPalette : public QObject
{
    Q_OBJECT

private slots:
    void clocksOwnColours();
    void contrastOfLitAgainstUnlit_data();
    void contrastOfLitAgainstUnlit();
};

void TestLampPalette::clocksOwnColours()
{
    QCOMPARE(clockLampPalette.colourOf(LampState::Off), (LampColour{192, 192, 192}));
    QCOMPARE(clockLampPalette.colourOf(LampState::Lit), (LampColour{255, 255, 0}));
    QCOMPARE(clockLampPalette.colourOf(LampState::LitQuarter), (LampColour{255, 0, 0}));
    QVERIFY(!(highContrastLampPalette == clockLampPalette));
}

void TestLampPalette::contrastOfLitAgainstUnlit_data()
{
    QTest::addColumn<bool>("high");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<double>("lit");     // the least the palette must reach, or the figure it has
    QTest::addColumn<double>("quarter");

    // The clock's own colours, as measured on its screenshots: below 3:1, which is why
    // a desktop may ask for the other palette.
    QTest::newRow("own, normal vision") << false << Vision::Normal << 1.69 << 2.20;
    QTest::newRow("own, protanopia") << false << Vision::Protanopia << 1.57 << 3.51;
    QTest::newRow("own, deuteranopia") << false << Vision::Deuteranopia << 1.64 << 1.76;
    QTest::newRow("own, tritanopia") << false << Vision::Tritanopia << 1.60 << 2.19;
    for (const Vision vision : visions)
        QTest::addRow("high contrast, %s", qPrintable(visionName(vision))) << true << vision << 3.0 << 3.0;
}

void TestLampPalette::contrastOfLitAgainstUnlit()
{
    QFETCH(bool, high);
    QFETCH(Vision, vision);
    QFETCH(double, lit);
    QFETCH(double, quarter);

    const LampPalette &palette = high ? highContrastLampPalette : clockLampPalette;
    const QColor off = toQColor(palette.off);
    const double litContrast = contrastRatio(toQColor(palette.lit), off, vision);
    const double quarterContrast = contrastRatio(toQColor(palette.litQuarter), off, vision);
    if (!high) {
        QCOMPARE(qRound(litContrast * 100), qRound(lit * 100));
        QCOMPARE(qRound(quarterContrast * 100), qRound(quarter * 100));
        return;
    }
    QVERIFY2(litContrast >= lit, qPrintable(QString::number(litContrast)));
    QVERIFY2(quarterContrast >= quarter, qPrintable(QString::number(quarterContrast)));
    for (const LampColour on : {palette.lit, palette.litQuarter})
        QVERIFY(relativeLuminance(toQColor(on), vision) >= relativeLuminance(off, vision));
}

QTEST_GUILESS_MAIN(TestLampPalette)
#include "tst_lamppalette.moc"
