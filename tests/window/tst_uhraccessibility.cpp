/*
 * Reads names and descriptions through Qt's accessibility interface, first from a new window, then
 * after each ZeitAnzeigen. The tests set the time in Stunde, Minute and Sekunde, which lie outside
 * the window, and the redraw carries it over to lamps and texts.
 */
#include "uhrfixture.h"

#include "clockstate.h"

#include <QAccessible>

// A screen reader learns each lamp's name and state and the time the face shows;
// none of it changes what is drawn.
class TestUhrAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // The clock state outlives each window, so without the reset a test would start from the time
    // the last one left.
    void init() { resetClockState(); }
    void startState();
    void followsEachRedraw();
};

static QString accessibleText(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    // The marker makes a missing interface fail with its own message instead of looking like an
    // empty name.
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

void TestUhrAccessibility::startState()
{
    // The window is never shown here: the texts must be right before the first redraw.
    TUhr uhr;
    QCOMPARE(accessibleText(component<QWidget>(uhr, "ShSek"), QAccessible::Name), QStringLiteral("Sekundenlampe, aus"));
    QCOMPARE(accessibleText(component<QWidget>(uhr, "ShH43"), QAccessible::Name), QStringLiteral("Fünf-Stunden-Lampe 3, aus"));
    QCOMPARE(accessibleText(component<QWidget>(uhr, "ShM511"), QAccessible::Name), QStringLiteral("Fünf-Minuten-Lampe 11, aus"));
    QCOMPARE(accessibleText(&uhr, QAccessible::Description), QStringLiteral("0:00 Uhr"));
}

void TestUhrAccessibility::followsEachRedraw()
{
    TUhr uhr;
    uhr.show();
    QVERIFY(QTest::qWaitForWindowExposed(&uhr));

    Stunde = 13;
    Minute = 17;
    Sekunde = 8;
    uhr.ZeitAnzeigen();
    // Kept for the end of the test, where the same time is drawn again.
    const QString picture = paintedLampPicture(uhr);

    // The pairs sit at the edge between lit and dark. 13 hours light 13 / 5 = 2 five-hour lamps
    // and 13 % 5 = 3 one-hour lamps; 17 minutes light 3 and 2, the third five-minute lamp being
    // red.
    const QList<QPair<const char *, QString>> names = {
        {"ShSek", "Sekundenlampe, leuchtet gelb"},
        {"ShH41", "Fünf-Stunden-Lampe 1, leuchtet gelb"},
        {"ShH43", "Fünf-Stunden-Lampe 3, aus"},
        {"ShH13", "Ein-Stunden-Lampe 3, leuchtet gelb"},
        {"ShH14", "Ein-Stunden-Lampe 4, aus"},
        {"ShM502", "Fünf-Minuten-Lampe 2, leuchtet gelb"},
        {"ShM503", "Fünf-Minuten-Lampe 3, leuchtet rot"},
        {"ShM504", "Fünf-Minuten-Lampe 4, aus"},
        {"ShM12", "Ein-Minuten-Lampe 2, leuchtet gelb"},
        {"ShM13", "Ein-Minuten-Lampe 3, aus"},
    };
    for (const auto &[lamp, name] : names)
        QCOMPARE(accessibleText(component<QWidget>(uhr, lamp), QAccessible::Name), name);
    QCOMPARE(accessibleText(&uhr, QAccessible::Description), QStringLiteral("13:17 Uhr"));

    Stunde = 7;
    Minute = 5;
    Sekunde = 9;
    uhr.ZeitAnzeigen();
    // The minute is padded to two digits, the hour is not.
    QCOMPARE(accessibleText(&uhr, QAccessible::Description), QStringLiteral("7:05 Uhr"));
    QCOMPARE(accessibleText(component<QWidget>(uhr, "ShSek"), QAccessible::Name), QStringLiteral("Sekundenlampe, aus"));
    // 5 minutes light one five-minute lamp, so the third, red before, must now be named as off.
    QCOMPARE(accessibleText(component<QWidget>(uhr, "ShM503"), QAccessible::Name), QStringLiteral("Fünf-Minuten-Lampe 3, aus"));

    // A value out of range is described as the lamps show it.
    Stunde = 30;
    // 30 / 5 = 6 lights all four five-hour lamps and 30 % 5 = 0 no one-hour lamp, which reads as 4
    // * 5 = 20.
    uhr.ZeitAnzeigen();
    QCOMPARE(accessibleText(&uhr, QAccessible::Description), QStringLiteral("20:05 Uhr"));

    // The names change nothing drawn.
    Stunde = 13;
    Minute = 17;
    Sekunde = 8;
    uhr.ZeitAnzeigen();
    QCOMPARE(paintedLampPicture(uhr), picture);
}

QTEST_MAIN(TestUhrAccessibility)
#include "tst_uhraccessibility.moc"
