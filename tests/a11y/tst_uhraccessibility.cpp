#include "uhrfixture.h"

#include "clockstate.h"
#include "fixedlocaltime.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList childNames(QAccessibleInterface *parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

// A screen reader learns each lamp's name and state and the time the face shows;
// none of it changes what is drawn.
class TestUhrAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetClockState(); }
    void startState();
    void followsEachRedraw();
    void windowChildren();
    void faceHoldsLampsInReadingOrder();
    void inputRowInReadingOrder();
    void stepperPress_data();
    void stepperPress();
    void stepperPressWhenHidden();
    void clickResultIsSpoken_data();
    void clickResultIsSpoken();
    void liveClockIsSilent();
    void focusLeavesTheHiddenRow_data();
    void focusLeavesTheHiddenRow();
};

static QString accessibleText(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

void TestUhrAccessibility::startState()
{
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
    const QString picture = paintedLampPicture(uhr);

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
    QCOMPARE(accessibleText(&uhr, QAccessible::Description), QStringLiteral("7:05 Uhr"));
    QCOMPARE(accessibleText(component<QWidget>(uhr, "ShSek"), QAccessible::Name), QStringLiteral("Sekundenlampe, aus"));
    QCOMPARE(accessibleText(component<QWidget>(uhr, "ShM503"), QAccessible::Name), QStringLiteral("Fünf-Minuten-Lampe 3, aus"));

    // A value out of range is described as the lamps show it.
    Stunde = 30;
    uhr.ZeitAnzeigen();
    QCOMPARE(accessibleText(&uhr, QAccessible::Description), QStringLiteral("20:05 Uhr"));

    // The names change nothing drawn.
    Stunde = 13;
    Minute = 17;
    Sekunde = 8;
    uhr.ZeitAnzeigen();
    QCOMPARE(paintedLampPicture(uhr), picture);
}

// The window shows its menu bar, the face, the input row and the notification;
// the scroll area and its viewport carry nothing a listener needs.
void TestUhrAccessibility::windowChildren()
{
    TUhr uhr;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&uhr);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Kestaler Uhr"));
    const QList<QAccessible::Role> roles = {QAccessible::MenuBar, QAccessible::Grouping, QAccessible::Client,
                                            QAccessible::Notification};
    QCOMPARE(window->childCount(), roles.size());
    for (int i = 0; i < roles.size(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QCOMPARE(child->role(), roles[i]);
        QCOMPARE(child->parent(), window);
        QCOMPARE(window->indexOfChild(child), i);
    }
    QCOMPARE(window->child(0)->object(), component<QWidget>(uhr, "MainMenu1"));
    QCOMPARE(window->child(2)->object(), component<QWidget>(uhr, "client"));
}

void TestUhrAccessibility::faceHoldsLampsInReadingOrder()
{
    TUhr uhr;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&uhr);
    QAccessibleInterface *face = window->child(1);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("0:00 Uhr"));
    QCOMPARE(face->childCount(), 24);
    QStringList expected = {QStringLiteral("Sekundenlampe, aus")};
    for (int i = 1; i <= 4; ++i)
        expected << QStringLiteral("Fünf-Stunden-Lampe %1, aus").arg(i);
    for (int i = 1; i <= 4; ++i)
        expected << QStringLiteral("Ein-Stunden-Lampe %1, aus").arg(i);
    for (int i = 1; i <= 11; ++i)
        expected << QStringLiteral("Fünf-Minuten-Lampe %1, aus").arg(i);
    for (int i = 1; i <= 4; ++i)
        expected << QStringLiteral("Ein-Minuten-Lampe %1, aus").arg(i);
    QCOMPARE(childNames(face), expected);
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *lamp = face->child(i);
        QCOMPARE(lamp->object(), component<QWidget>(uhr, lampNames[i]));
        QCOMPARE(lamp->role(), QAccessible::Graphic);
        QCOMPARE(lamp->parent(), face);
        QCOMPARE(face->indexOfChild(lamp), i);
    }
    QVERIFY(face->indexOfChild(window) < 0);

    // A point on a lamp finds the lamp, through the face.
    uhr.show();
    QVERIFY(QTest::qWaitForWindowExposed(&uhr));
    auto *lamp = component<QWidget>(uhr, "ShM503");
    const QPoint onLamp = lamp->mapToGlobal(lamp->rect().center());
    QCOMPARE(window->childAt(onLamp.x(), onLamp.y()), face);
    QCOMPARE(face->childAt(onLamp.x(), onLamp.y())->object(), lamp);

    Stunde = 13;
    Minute = 17;
    uhr.ZeitAnzeigen();
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("13:17 Uhr"));
    QCOMPARE(face->child(2)->text(QAccessible::Name), QStringLiteral("Fünf-Stunden-Lampe 2, leuchtet gelb"));
}

void TestUhrAccessibility::inputRowInReadingOrder()
{
    TUhr uhr;
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(&uhr)->child(2);
    QCOMPARE(childNames(row), QStringList({"Stunde eins mehr", "Stunde eins weniger", "Stunde", " : ", "Minute",
                                           " Uhr ", "Minute eins mehr", "Minute eins weniger", "Zeit anzeigen", ""}));
    const QList<QAccessible::Role> roles = {
        QAccessible::Button, QAccessible::Button, QAccessible::EditableText, QAccessible::StaticText,
        QAccessible::EditableText, QAccessible::StaticText, QAccessible::Button, QAccessible::Button,
        QAccessible::Button, QAccessible::StaticText};
    for (int i = 0; i < roles.size(); ++i) {
        QCOMPARE(row->child(i)->role(), roles[i]);
        QCOMPARE(row->child(i)->parent(), row);
        QCOMPARE(row->indexOfChild(row->child(i)), i);
    }
    // The captions on screen stay what they were.
    QCOMPARE(component<QLabel>(uhr, "PnHplus")->text(), QStringLiteral("+"));
    QCOMPARE(component<QLabel>(uhr, "PnMminus")->text(), QStringLiteral("-"));
}

// What the window's notification says; a screen reader hears it each time it is shown.
static QString notification(TUhr &uhr)
{
    return QAccessible::queryAccessibleInterface(&uhr)->child(3)->text(QAccessible::Name);
}

static QAccessibleInterface *accessibleOf(const TUhr &uhr, const char *name)
{
    return QAccessible::queryAccessibleInterface(component<QWidget>(uhr, name));
}

static void press(const TUhr &uhr, const char *name)
{
    accessibleOf(uhr, name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

void TestUhrAccessibility::stepperPress_data()
{
    QTest::addColumn<QString>("stepper");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");

    QTest::newRow("hours up") << "PnHplus" << 14 << 17 << "EdH" << "14";
    QTest::newRow("hours down") << "PnHminus" << 12 << 17 << "EdH" << "12";
    QTest::newRow("minutes up") << "PnMplus" << 13 << 18 << "EdM" << "18";
    QTest::newRow("minutes down") << "PnMminus" << 13 << 16 << "EdM" << "16";
}

// Press steps exactly as a click does, and the focus stays in the entry.
void TestUhrAccessibility::stepperPress()
{
    QFETCH(QString, stepper);
    QFETCH(QString, entry);

    TUhr uhr;
    uhr.show();
    QVERIFY(QTest::qWaitForWindowActive(&uhr));
    chooseCommand(uhr, QStringLiteral("Beispieleeingeben1"));
    Stunde = 13;
    Minute = 17;
    component<QLineEdit>(uhr, "EdM")->setFocus();

    press(uhr, qPrintable(stepper));

    QTEST(int(Stunde), "stunde");
    QTEST(int(Minute), "minute");
    QTEST(component<QLineEdit>(uhr, entry)->text(), "text");
    QCOMPARE(QApplication::focusWidget(), component<QWidget>(uhr, "EdM"));
}

// At start and after "aktuelle Zeit" the steppers are hidden and disabled: Press does nothing.
void TestUhrAccessibility::stepperPressWhenHidden()
{
    TUhr uhr;
    uhr.show();
    QVERIFY(QTest::qWaitForWindowActive(&uhr));
    for (const char *stepper : {"PnHplus", "PnHminus", "PnMplus", "PnMminus"})
        press(uhr, stepper);
    chooseCommand(uhr, QStringLiteral("Beispieleeingeben1"));
    chooseCommand(uhr, QStringLiteral("Uhrzeitholen1"));
    Stunde = 13;
    Minute = 17;
    for (const char *stepper : {"PnHplus", "PnHminus", "PnMplus", "PnMminus"})
        press(uhr, stepper);
    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);
    QCOMPARE(component<QLineEdit>(uhr, "EdH")->text(), QString());
    QCOMPARE(notification(uhr), QString());
}

void TestUhrAccessibility::clickResultIsSpoken_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("said");

    QTest::newRow("button, hours wrong") << "30" << "15" << "BtAufforderung" << "Die Stundenzahl ist falsch, 20:15 Uhr";
    QTest::newRow("button, no message") << "7" << "5" << "BtAufforderung" << "7:05 Uhr";
    QTest::newRow("button, entry empty") << "" << "30" << "BtAufforderung" << "Bitte Stunde bzw. Minute eingeben, 0:30 Uhr";
    QTest::newRow("stepper keeps the message") << "30" << "15" << "PnMplus" << "Die Stundenzahl ist falsch, 20:16 Uhr";
}

// After the button or a stepper the notification says the message line's text, if
// any, and the time the face now shows.
void TestUhrAccessibility::clickResultIsSpoken()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, control);

    TUhr uhr;
    uhr.show();
    QVERIFY(QTest::qWaitForWindowActive(&uhr));
    chooseCommand(uhr, QStringLiteral("Beispieleeingeben1"));
    component<QLineEdit>(uhr, "EdH")->setText(hours);
    component<QLineEdit>(uhr, "EdM")->setText(minutes);
    QCOMPARE(notification(uhr), QString());

    component<QPushButton>(uhr, "BtAufforderung")->click();
    if (control != QLatin1String("BtAufforderung")) // a stepper after the shown entry
        press(uhr, qPrintable(control));

    QTEST(notification(uhr), "said");
}

// The live clock speaks nothing: no tick, whether it changes the minute or not,
// gives the notification anything to say.
void TestUhrAccessibility::liveClockIsSilent()
{
    fixedLocalTime = QTime(13, 17, 8);
    TUhr uhr;
    uhr.show();
    QVERIFY(QTest::qWaitForWindowActive(&uhr));
    chooseCommand(uhr, QStringLiteral("Uhrzeitholen1"));
    QTRY_COMPARE(QAccessible::queryAccessibleInterface(&uhr)->child(1)->text(QAccessible::Name),
                 QStringLiteral("13:17 Uhr"));
    QCOMPARE(notification(uhr), QString());
}

void TestUhrAccessibility::focusLeavesTheHiddenRow_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("aktuelle Zeit") << "Uhrzeitholen1";
    QTest::newRow("simulation tick") << "Simulation1";
}

// When the input row goes, the focus goes to the window (Qt tells assistive
// technology so); it stays on no hidden control.
void TestUhrAccessibility::focusLeavesTheHiddenRow()
{
    QFETCH(QString, command);

    TUhr uhr;
    uhr.show();
    QVERIFY(QTest::qWaitForWindowActive(&uhr));
    chooseCommand(uhr, QStringLiteral("Beispieleeingeben1"));
    auto *button = component<QPushButton>(uhr, "BtAufforderung");
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);

    chooseCommand(uhr, command);

    QTRY_VERIFY(button->isHidden());
    QCOMPARE(QApplication::focusWidget(), &uhr);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&uhr);
    QCOMPARE(window->focusChild(), window);
}

QTEST_MAIN(TestUhrAccessibility)
#include "tst_uhraccessibility.moc"
