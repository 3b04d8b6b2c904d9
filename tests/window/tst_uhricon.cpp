#include "uhrfixture.h"

#include "desktop.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

// The window's icon as title bars, task bars and switchers show it: drawn pixel by
// pixel at 16, 24 and 32 px, from the drawing above; its outline seen on light and
// dark title bars alike.
class TestUhrIcon : public QObject
{
    Q_OBJECT

private slots:
    void windowSystemsGetEverySize();
    void smallSizesAreTheBitmaps_data();
    void smallSizesAreTheBitmaps();
    void otherSizesAreTheDrawing_data();
    void otherSizesAreTheDrawing();
    void rowsStayApart_data();
    void rowsStayApart();
    void outlineShowsOnTitleBars_data();
    void outlineShowsOnTitleBars();
};

namespace {

QImage iconImage(int size)
{
    TUhr uhr;
    attachDesktop(uhr);
    return uhr.windowIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// WCAG's contrast ratio, 1 to 21; 3 is the least it asks of a control's outline.
qreal contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isLamp(QColor c)
{
    return c.alpha() == 255 && (c == QColor(255, 255, 0) || c == QColor(255, 0, 0) || c == QColor(192, 192, 192));
}

} // namespace

void TestUhrIcon::windowSystemsGetEverySize()
{
    TUhr uhr;
    attachDesktop(uhr);
    const QList<QSize> sizes = uhr.windowIcon().availableSizes();
    for (const int side : {16, 24, 32, 64, 128})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    for (const int side : {16, 22, 24, 32, 48, 64, 256})
        QCOMPARE(iconImage(side).size(), QSize(side, side));
}

void TestUhrIcon::smallSizesAreTheBitmaps_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// Exactly the bitmap, in at most 16 colours and without half-transparent edges.
void TestUhrIcon::smallSizesAreTheBitmaps()
{
    QFETCH(int, size);
    const QImage icon = iconImage(size);
    const QImage bitmap = QImage(QStringLiteral(KESTALUHR_ICON_SOURCES "/kestaluhr-%1.xpm").arg(size))
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(bitmap.size(), QSize(size, size));
    QCOMPARE(icon, bitmap);
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            colours.insert(icon.pixel(x, y));
            QVERIFY(qAlpha(icon.pixel(x, y)) == 0 || qAlpha(icon.pixel(x, y)) == 255);
        }
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
}

void TestUhrIcon::otherSizesAreTheDrawing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("drawnAtBuildTime"); // and installed for the icon theme

    QTest::newRow("33, just above the bitmaps") << 33 << false;
    QTest::newRow("48") << 48 << false;
    QTest::newRow("64") << 64 << true;
    QTest::newRow("128") << 128 << true;
    QTest::newRow("256") << 256 << false;
}

// Whether drawn at build time or when asked for, every size the bitmaps leave out is the
// toolkit's own rendering of the drawing, pixel for pixel; the theme's pictures too.
void TestUhrIcon::otherSizesAreTheDrawing()
{
    QFETCH(int, size);
    QFETCH(bool, drawnAtBuildTime);
    const QImage drawing =
        QIcon(QStringLiteral(":/kestaluhr.svg")).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawing.size(), QSize(size, size));
    QCOMPARE(iconImage(size), drawing);
    const QString themePicture = QStringLiteral(KESTALUHR_ICON_PICTURES "/kestaluhr-%1.png").arg(size);
    QCOMPARE(QFile::exists(themePicture), drawnAtBuildTime);
    if (drawnAtBuildTime)
        QCOMPARE(QImage(themePicture).convertToFormat(QImage::Format_ARGB32), drawing);
}

void TestUhrIcon::rowsStayApart_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("lampsPerRow"); // counted along each row's middle line

    // At 16 px the eleven 5-minute lamps are one bar in their colours.
    QTest::newRow("16") << 16 << QList<int>{1, 4, 4, 3, 4};
    QTest::newRow("24") << 24 << QList<int>{1, 4, 4, 11, 4};
    QTest::newRow("32") << 32 << QList<int>{1, 4, 4, 11, 4};
}

// The five rows of lamps, top to bottom, each with a line of no lamp above and below it;
// lamps of one row apart where the size has room.
void TestUhrIcon::rowsStayApart()
{
    QFETCH(int, size);
    QFETCH(QList<int>, lampsPerRow);
    const QImage icon = iconImage(size);

    QList<std::pair<int, int>> rows; // first and last line of each row of lamps
    for (int y = 0; y < size; ++y) {
        bool lamp = false;
        for (int x = 0; x < size; ++x)
            lamp = lamp || isLamp(icon.pixelColor(x, y));
        if (lamp && (rows.isEmpty() || rows.last().second != y - 1))
            rows.append({y, y});
        else if (lamp)
            rows.last().second = y;
    }
    QCOMPARE(rows.size(), lampsPerRow.size());
    QVERIFY(rows.first().first > 0);
    QVERIFY(rows.last().second < size - 1);

    QList<int> counted;
    for (const auto &[top, bottom] : rows) {
        const int y = (top + bottom) / 2;
        int runs = 0;
        QColor previous;
        for (int x = 0; x < size; ++x) {
            const QColor here = icon.pixelColor(x, y);
            if (isLamp(here) && (!isLamp(previous) || here != previous))
                ++runs;
            previous = here;
        }
        counted.append(runs);
    }
    QCOMPARE(counted, lampsPerRow);
}

void TestUhrIcon::outlineShowsOnTitleBars_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("titleBar");

    const std::pair<const char *, QColor> bars[] = {
        {"white", QColor(255, 255, 255)}, {"light grey", QColor(0xf6, 0xf5, 0xf4)},
        {"dark grey", QColor(0x31, 0x36, 0x3b)}, {"black", QColor(0, 0, 0)}};
    for (const int size : {16, 24, 32, 48, 64}) {
        for (const auto &[name, colour] : bars)
            QTest::addRow("%d on %s", size, name) << size << colour;
    }
}

// The icon's edge is an outline, not the lamps' fills, and stands out from the title bar
// by at least 3:1 all round: at every pixel on the edge, it or the next one inwards
// from the outside, a corner too (two at the drawn sizes, smoothed over two pixels).
void TestUhrIcon::outlineShowsOnTitleBars()
{
    QFETCH(int, size);
    QFETCH(QColor, titleBar);
    const QImage icon = iconImage(size);
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(titleBar);
    QPainter(&shown).drawImage(0, 0, icon);

    const auto opaque = [&icon](QPoint p) { return icon.rect().contains(p) && qAlpha(icon.pixel(p)) >= 128; };
    const auto standsOut = [&](QPoint p) {
        return opaque(p) && !isLamp(icon.pixelColor(p)) && contrast(shown.pixelColor(p), titleBar) >= 3;
    };
    int edge = 0;
    QStringList hidden;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QPoint p(x, y);
            if (!opaque(p))
                continue;
            bool onEdge = false, seen = false;
            for (const QPoint outwards : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1), QPoint(-1, -1),
                                          QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) {
                if (opaque(p + outwards))
                    continue;
                onEdge = true;
                for (int depth = 0; depth < 2 + size / 48; ++depth)
                    seen = seen || standsOut(p - depth * outwards);
            }
            edge += onEdge;
            if (onEdge && !seen)
                hidden.append(QStringLiteral("(%1,%2)").arg(x).arg(y));
        }
    }
    QVERIFY(edge >= 3 * size);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u' ')));
}

QTEST_MAIN(TestUhrIcon)
#include "tst_uhricon.moc"
