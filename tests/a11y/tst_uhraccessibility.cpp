#include "uhrfixture.h"

#include "accessibility.h"
#include "clockaccessibility.h"
#include "clockfaceaccessible.h"
#include "clockstate.h"
#include "telling.h"
#include "timer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// Every event the accessibility part sends, as a screen reader gets it.
struct Told {
    QAccessible::Event type;
    QAccessibleInterface *object;
    QString name; // the object's name when the event went out
};
QList<Told> told;

void record(QAccessibleInterface *object, QAccessible::Event type)
{
    told.append({type, object, object->text(QAccessible::Name)});
}

QStringList childNames(QAccessibleInterface *parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

QStringList lampNamesAllOff()
{
    QStringList names = {QStringLiteral("Sekundenlampe, aus")};
    for (const auto &[row, count] : {std::pair{"Fünf-Stunden-Lampe", 4}, {"Ein-Stunden-Lampe", 4},
                                     {"Fünf-Minuten-Lampe", 11}, {"Ein-Minuten-Lampe", 4}})
        for (int i = 1; i <= count; ++i)
            names << QStringLiteral("%1 %2, aus").arg(QString::fromUtf8(row)).arg(i);
    return names;
}

} // namespace

// What a screen reader finds in the clock's window and hears from it, with the
// accessibility part attached as the program attaches it.
class TestUhrAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void namesFollowTheLamps();
    void windowChildren();
    void faceHoldsLampsInReadingOrder();
    void pointOnALampFindsIt_data();
    void pointOnALampFindsIt();
    void faceIsVisibleWhileTheWindowShows();
    void inputRowInReadingOrder();
    void stepperPress_data();
    void stepperPress();
    void stepperPressWhenHidden();
    void resultIsSpoken_data();
    void resultIsSpoken();
    void sameResultIsSpokenAgain();
    void notificationsKeepTheirText();
    void focusStopsTellTheMessageAndTime();
    void examplesAgainInTheRowSpeakTheirPrompt();
    void newTimeIsToldOnce();
    void simulationTellsLittle();
    void liveClockSaysItsFirstTimeOnce();
    void simulationSaysItsFirstTimeOnce_data();
    void simulationSaysItsFirstTimeOnce();
    void liveClockChosenAgainWaitsForNothing();
    void aClickBeforeTheFirstTickIsWhatIsSaid();
    void focusAfterEachCommand_data();
    void focusAfterEachCommand();
    void noPressReachesTheWindowBehindTheErrorBox();

private:
    QAccessibleInterface *window() const { return QAccessible::queryAccessibleInterface(uhr.get()); }
    QAccessibleInterface *face() const { return ClockAccessibility::of(uhr.get())->face(); }
    QAccessibleInterface *accessibleOf(const char *name) const
    {
        return QAccessible::queryAccessibleInterface(component<QWidget>(*uhr, name));
    }
    QString notification() const { return window()->child(3)->text(QAccessible::Name); }
    QStringList spoken() const; // what the notification said, once for each time it showed
    void press(const char *name);
    void clickButton();

    std::unique_ptr<TUhr> uhr;
};

void TestUhrAccessibility::initTestCase()
{
    installAccessibility();
    listenInPlaceOfScreenReader(record);
}

void TestUhrAccessibility::init()
{
    uhr = showClockWindow(QTime(13, 17, 8), [](TUhr &window) { attachAccessibility(window); });
    QVERIFY(uhr);
    told.clear();
}

void TestUhrAccessibility::cleanup()
{
    uhr.reset();
}

QStringList TestUhrAccessibility::spoken() const
{
    QStringList said;
    for (const Told &event : std::as_const(told)) {
        if (event.type == QAccessible::ObjectShow && event.object->role() == QAccessible::Notification)
            said << event.name;
    }
    return said;
}

// Press, as assistive technology does it: the action is carried out from the event
// loop (a button's once Qt has shown it down for a moment).
void TestUhrAccessibility::press(const char *name)
{
    QAccessibleInterface *target = accessibleOf(name);
    auto *button = qobject_cast<QAbstractButton *>(target->object());
    std::optional<QSignalSpy> released;
    if (button && button->isEnabled())
        released.emplace(button, &QAbstractButton::released);
    target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    if (released)
        released->wait(1000);
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

void TestUhrAccessibility::clickButton()
{
    QTest::mouseClick(component<QPushButton>(*uhr, "BtAufforderung"), Qt::LeftButton);
}

void TestUhrAccessibility::startState()
{
    QCOMPARE(window()->text(QAccessible::Name), QStringLiteral("Kestaler Uhr"));
    QCOMPARE(window()->text(QAccessible::Description), QStringLiteral("0:00 Uhr"));
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("0:00 Uhr"));
    QCOMPARE(childNames(face()), lampNamesAllOff());
    QCOMPARE(notification(), QString());
}

// Names are read off the lamps when asked; none of it changes what is drawn.
void TestUhrAccessibility::namesFollowTheLamps()
{
    showClockState(*uhr, 13, 17, 8);
    const QString picture = paintedLampPicture(*uhr);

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
        QCOMPARE(accessibleOf(lamp)->text(QAccessible::Name), name);
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("13:17 Uhr"));
    QCOMPARE(window()->text(QAccessible::Description), QStringLiteral("13:17 Uhr"));

    showClockState(*uhr, 7, 5, 9);
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("7:05 Uhr"));
    QCOMPARE(accessibleOf("ShSek")->text(QAccessible::Name), QStringLiteral("Sekundenlampe, aus"));
    QCOMPARE(accessibleOf("ShM503")->text(QAccessible::Name), QStringLiteral("Fünf-Minuten-Lampe 3, aus"));

    // A value out of range is told as the lamps show it.
    Stunde = 30;
    uhr->ZeitAnzeigen();
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("20:05 Uhr"));
    QCOMPARE(window()->text(QAccessible::Description), QStringLiteral("20:05 Uhr"));

    showClockState(*uhr, 13, 17, 8);
    QCOMPARE(paintedLampPicture(*uhr), picture);
}

// The window shows its menu bar, the face, the input row and the notification;
// the scroll area and its viewport carry nothing a listener needs.
void TestUhrAccessibility::windowChildren()
{
    QCOMPARE(window()->role(), QAccessible::Window);
    const QList<QAccessible::Role> roles = {QAccessible::MenuBar, QAccessible::Grouping, QAccessible::Client,
                                            QAccessible::Notification};
    QCOMPARE(window()->childCount(), roles.size());
    for (int i = 0; i < roles.size(); ++i) {
        QAccessibleInterface *child = window()->child(i);
        QCOMPARE(child->role(), roles[i]);
        QCOMPARE(child->parent(), window());
        QCOMPARE(window()->indexOfChild(child), i);
    }
    QCOMPARE(window()->child(0)->object(), component<QWidget>(*uhr, "MainMenu1"));
    QCOMPARE(window()->child(1), face());
    QCOMPARE(window()->child(2)->object(), component<QWidget>(*uhr, "client"));
}

void TestUhrAccessibility::faceHoldsLampsInReadingOrder()
{
    QCOMPARE(face()->childCount(), 24);
    for (int i = 0; i < face()->childCount(); ++i) {
        QAccessibleInterface *lamp = face()->child(i);
        QCOMPARE(lamp->object(), component<QWidget>(*uhr, lampNames[i]));
        QCOMPARE(lamp->role(), QAccessible::Graphic);
        QCOMPARE(lamp->parent(), face());
        QCOMPARE(face()->indexOfChild(lamp), i);
    }
    QCOMPARE(face()->indexOfChild(window()), -1);
    QCOMPARE(face()->child(24), nullptr);
}

void TestUhrAccessibility::pointOnALampFindsIt_data()
{
    QTest::addColumn<QString>("lamp");
    // The first and the last lamp of the face, and one in its middle.
    QTest::newRow("seconds lamp") << "ShSek";
    QTest::newRow("third 5-minute lamp") << "ShM503";
    QTest::newRow("last 1-minute lamp") << "ShM14";
}

// A screen reader that looks under the mouse finds the lamp, through the face: the
// input row's area (the whole client area) is asked after it.
void TestUhrAccessibility::pointOnALampFindsIt()
{
    QFETCH(QString, lamp);
    auto *shape = component<QWidget>(*uhr, lamp);
    const QPoint onLamp = shape->mapToGlobal(shape->rect().center());
    QCOMPARE(window()->childAt(onLamp.x(), onLamp.y()), face());
    QAccessibleInterface *found = face()->childAt(onLamp.x(), onLamp.y());
    QVERIFY(found);
    QCOMPARE(found->object(), shape);
}

void TestUhrAccessibility::faceIsVisibleWhileTheWindowShows()
{
    QVERIFY(!face()->state().invisible);
    QVERIFY(!face()->rect().isEmpty());
    uhr->hide();
    QVERIFY(face()->state().invisible);
}

void TestUhrAccessibility::inputRowInReadingOrder()
{
    QAccessibleInterface *row = window()->child(2);
    QCOMPARE(childNames(row), QStringList({"Stunde eins mehr", "Stunde eins weniger", "Stunde", " : ", "Minute",
                                           " Uhr ", "Minute eins mehr", "Minute eins weniger", "Zeit anzeigen", ""}));
    const QList<QAccessible::Role> roles = {
        QAccessible::Button, QAccessible::Button, QAccessible::EditableText, QAccessible::StaticText,
        QAccessible::EditableText, QAccessible::StaticText, QAccessible::Button, QAccessible::Button,
        QAccessible::Button, QAccessible::StaticText};
    QCOMPARE(row->childCount(), roles.size());
    for (int i = 0; i < roles.size(); ++i) {
        QCOMPARE(row->child(i)->role(), roles[i]);
        QCOMPARE(row->child(i)->parent(), row);
        QCOMPARE(row->indexOfChild(row->child(i)), i);
    }
    // The captions on screen stay what they are.
    QCOMPARE(component<QAbstractButton>(*uhr, "PnHplus")->text(), QStringLiteral("+"));
    QCOMPARE(component<QAbstractButton>(*uhr, "PnMminus")->text(), QStringLiteral("-"));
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

    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    Stunde = 13;
    Minute = 17;
    component<QLineEdit>(*uhr, "EdM")->setFocus();

    press(qPrintable(stepper));

    QTEST(int(Stunde), "stunde");
    QTEST(int(Minute), "minute");
    QTEST(component<QLineEdit>(*uhr, entry)->text(), "text");
    QCOMPARE(QApplication::focusWidget(), component<QWidget>(*uhr, "EdM"));
}

// At start and after "aktuelle Zeit" the steppers are hidden and disabled: Press does nothing.
void TestUhrAccessibility::stepperPressWhenHidden()
{
    for (const char *stepper : {"PnHplus", "PnHminus", "PnMplus", "PnMminus"})
        press(stepper);
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1"));
    Stunde = 13;
    Minute = 17;
    for (const char *stepper : {"PnHplus", "PnHminus", "PnMplus", "PnMminus"})
        press(stepper);
    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);
    QCOMPARE(component<QLineEdit>(*uhr, "EdH")->text(), QString());
    QCOMPARE(spoken(), QStringList());
}

void TestUhrAccessibility::resultIsSpoken_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QStringList>("inputs"); // "button", a stepper's name, or a key in the hour entry
    QTest::addColumn<QStringList>("said");

    QTest::newRow("button, hours wrong") << "30" << "15" << QStringList{"button"}
                                         << QStringList{"Die Stundenzahl ist falsch, 20:15 Uhr"};
    QTest::newRow("button, no message") << "7" << "5" << QStringList{"button"} << QStringList{"7:05 Uhr"};
    QTest::newRow("button, entry empty") << "" << "30" << QStringList{"button"}
                                         << QStringList{"Bitte Stunde bzw. Minute eingeben, 0:30 Uhr"};
    // A step raises no complaint, so it says none, though the line still shows one.
    QTest::newRow("step after a complaint") << "30" << "15" << QStringList{"button", "PnMplus"}
                                            << QStringList{"Die Stundenzahl ist falsch, 20:15 Uhr", "20:16 Uhr"};
    QTest::newRow("step after the prompt") << "" << "" << QStringList{"PnHplus"} << QStringList{"1:00 Uhr"};
    QTest::newRow("Up and Down in the hour entry") << "" << "" << QStringList{"Up", "Up", "Down"}
                                                   << QStringList{"1:00 Uhr", "2:00 Uhr", "1:00 Uhr"};
}

// After the button or a step the notification says the complaint that this very
// input raised, if any, and the time the face now shows: once for each input.
void TestUhrAccessibility::resultIsSpoken()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QStringList, inputs);

    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<QLineEdit>(*uhr, "EdH")->setText(hours);
    component<QLineEdit>(*uhr, "EdM")->setText(minutes);
    told.clear();

    for (const QString &input : inputs) {
        if (input == u"button")
            clickButton();
        else if (input.startsWith(u"Pn"))
            press(qPrintable(input));
        else
            QTest::keyClick(component<QLineEdit>(*uhr, "EdH"), input == u"Up" ? Qt::Key_Up : Qt::Key_Down);
    }

    QTEST(spoken(), "said");
}

// Pressed twice with the same wrong hour, the button is heard twice: each result is a
// notification of its own, made known and shown.
void TestUhrAccessibility::sameResultIsSpokenAgain()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<QLineEdit>(*uhr, "EdH")->setText(QStringLiteral("30"));
    component<QLineEdit>(*uhr, "EdM")->setText(QStringLiteral("15"));
    told.clear();
    clickButton();
    QAccessibleInterface *first = window()->child(3);
    clickButton();
    QAccessibleInterface *second = window()->child(3);

    QList<std::pair<QAccessible::Event, QAccessibleInterface *>> notified;
    for (const Told &event : std::as_const(told)) {
        if (event.object->role() == QAccessible::Notification)
            notified.append({event.type, event.object});
    }
    QVERIFY(first != second);
    QCOMPARE(notified, (QList<std::pair<QAccessible::Event, QAccessibleInterface *>>{
                           {QAccessible::ObjectCreated, first}, {QAccessible::ObjectShow, first},
                           {QAccessible::ObjectCreated, second}, {QAccessible::ObjectShow, second}}));
    QCOMPARE(spoken(), QStringList(2, QStringLiteral("Die Stundenzahl ist falsch, 20:15 Uhr")));
}

// A screen reader gets to an event when it can, maybe after the next step: what it
// reads then is still what that step said.
void TestUhrAccessibility::notificationsKeepTheirText()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    told.clear();
    for (int i = 0; i < ClockAccessibility::notificationsKept; ++i)
        QTest::keyClick(component<QLineEdit>(*uhr, "EdH"), Qt::Key_Up);

    QStringList readLate;
    for (const Told &event : std::as_const(told)) {
        if (event.type == QAccessible::ObjectShow)
            readLate << event.object->text(QAccessible::Name);
    }
    QStringList said;
    for (int hour = 1; hour <= ClockAccessibility::notificationsKept; ++hour)
        said << QStringLiteral("%1:00 Uhr").arg(hour % 24);
    QCOMPARE(readLate, said);
    QCOMPARE(window()->child(3)->text(QAccessible::Name), said.last());
    QCOMPARE(window()->child(3)->parent(), window());
}

// Where the keyboard lands in the row, where-am-I tells the message line and the time.
void TestUhrAccessibility::focusStopsTellTheMessageAndTime()
{
    const auto descriptions = [&] {
        QStringList all;
        for (const char *name : {"EdH", "EdM", "BtAufforderung"})
            all << component<QWidget>(*uhr, name)->accessibleDescription();
        return all;
    };
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    QCOMPARE(descriptions(), QStringList(3, QStringLiteral("Bitte die Stunden und Minuten angeben, 0:00 Uhr")));

    component<QLineEdit>(*uhr, "EdH")->setText(QStringLiteral("30"));
    component<QLineEdit>(*uhr, "EdM")->setText(QStringLiteral("15"));
    clickButton();
    QCOMPARE(descriptions(), QStringList(3, QStringLiteral("Die Stundenzahl ist falsch, 20:15 Uhr")));

    press("PnMplus"); // the line keeps its complaint
    QCOMPARE(descriptions(), QStringList(3, QStringLiteral("Die Stundenzahl ist falsch, 20:16 Uhr")));

    component<QLineEdit>(*uhr, "EdH")->setText(QStringLiteral("7"));
    clickButton();
    QCOMPARE(descriptions(), QStringList(3, QStringLiteral("7:16 Uhr")));
}

// Landing in the row, a listener hears the prompt with the entry's description; one
// whose focus is in the row already hears it from the notification.
void TestUhrAccessibility::examplesAgainInTheRowSpeakTheirPrompt()
{
    QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), component<QWidget>(*uhr, "EdH"));
    QCOMPARE(spoken(), QStringList());

    component<QLineEdit>(*uhr, "EdH")->setText(QStringLiteral("30"));
    QTest::keyClick(component<QWidget>(*uhr, "EdH"), Qt::Key_Tab);
    QTest::keyClick(component<QWidget>(*uhr, "EdM"), Qt::Key_Tab);
    QTest::keyClick(component<QWidget>(*uhr, "BtAufforderung"), Qt::Key_Space);
    told.clear();
    QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(spoken(), QStringList({"Bitte die Stunden und Minuten angeben, 20:00 Uhr"}));
}

// A new time is told with two events: the face's name and the window's description.
// Redrawing the same time tells nothing.
void TestUhrAccessibility::newTimeIsToldOnce()
{
    Stunde = 13;
    Minute = 17;
    uhr->ZeitAnzeigen();
    QCOMPARE(told.size(), 2);
    QCOMPARE(told[0].type, QAccessible::NameChanged);
    QCOMPARE(told[0].object, face());
    QCOMPARE(told[0].name, QStringLiteral("13:17 Uhr"));
    QCOMPARE(told[1].type, QAccessible::DescriptionChanged);
    QCOMPARE(told[1].object, window());

    told.clear();
    Sekunde = 1; // the seconds lamp changes, the time does not
    uhr->ZeitAnzeigen();
    QTest::qWait(ClockAccessibility::timeToldEvery + 100);
    QCOMPARE(told.size(), 0);
}

// The simulation shows five new times a second; a screen reader is told of them at
// most twice a simulated minute, and never kept uninformed for long.
void TestUhrAccessibility::simulationTellsLittle()
{
    auto *tiSim = component<fw::Timer>(*uhr, "TiSim");
    QSignalSpy ticks(tiSim, &fw::Timer::timeout);
    chooseCommand(*uhr, QStringLiteral("Simulation1"));
    QVERIFY(ticks.wait(1000));
    told.clear();
    ticks.clear();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 15, 5000);
    const qsizetype minutes = ticks.size();
    const QList<Told> during = told;
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1"));

    QVERIFY2(during.size() <= 2 * minutes, qPrintable(QStringLiteral("%1 events in %2 simulated minutes")
                                                          .arg(during.size()).arg(minutes)));
    QVERIFY2(std::any_of(during.begin(), during.end(),
                         [&](const Told &e) { return e.type == QAccessible::NameChanged && e.object == face(); }),
             "the face's new time was never told");
    qInfo("accessibility events in %lld simulated minutes: %lld", qlonglong(minutes), qlonglong(during.size()));
}

// From choosing the live clock to its first tick the face still shows the example:
// the window tells no time then, and the first live time is spoken once.
void TestUhrAccessibility::liveClockSaysItsFirstTimeOnce()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<QLineEdit>(*uhr, "EdH")->setText(QStringLiteral("7"));
    component<QLineEdit>(*uhr, "EdM")->setText(QStringLiteral("5"));
    clickButton();
    told.clear();

    auto *live = component<fw::Timer>(*uhr, "SystemzeitNehmer");
    QSignalSpy ticks(live, &fw::Timer::timeout);
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1"));
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("7:05 Uhr")); // the lamps, as they are
    QCOMPARE(window()->text(QAccessible::Description), QString());
    QVERIFY(ticks.wait(2000));
    QCOMPARE(window()->text(QAccessible::Description), QStringLiteral("13:17 Uhr"));
    QVERIFY(ticks.wait(2000));
    QCOMPARE(spoken(), QStringList({"13:17 Uhr"}));
}

void TestUhrAccessibility::simulationSaysItsFirstTimeOnce_data()
{
    QTest::addColumn<bool>("fromTheRow");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("from the window") << false << QStringList{"0:01 Uhr"};
    // The row goes with the first tick and the window that takes the focus tells the time.
    QTest::newRow("from the input row") << true << QStringList{};
}

// Like the live clock, the simulation says the first time it shows, then nothing:
// neither its later minutes nor its being chosen again.
void TestUhrAccessibility::simulationSaysItsFirstTimeOnce()
{
    QFETCH(bool, fromTheRow);
    if (fromTheRow) {
        chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
        QTRY_COMPARE(QApplication::focusWidget(), component<QWidget>(*uhr, "EdH"));
    }
    told.clear();
    QSignalSpy ticks(component<fw::Timer>(*uhr, "TiSim"), &fw::Timer::timeout);
    chooseCommand(*uhr, QStringLiteral("Simulation1"));
    QCOMPARE(window()->text(QAccessible::Description), fromTheRow ? QStringLiteral("0:00 Uhr") : QString());
    QTRY_VERIFY(ticks.size() >= 3);
    chooseCommand(*uhr, QStringLiteral("Simulation1"));
    QTRY_VERIFY(ticks.size() >= 5);
    QVERIFY(!window()->text(QAccessible::Description).isEmpty());
    QTEST(spoken(), "said");
}

void TestUhrAccessibility::liveClockChosenAgainWaitsForNothing()
{
    auto *live = component<fw::Timer>(*uhr, "SystemzeitNehmer");
    QSignalSpy ticks(live, &fw::Timer::timeout);
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1"));
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1")); // before the first tick: still waiting
    QCOMPARE(window()->text(QAccessible::Description), QString());
    QVERIFY(ticks.wait(2000));
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1")); // the live time shows already
    QCOMPARE(window()->text(QAccessible::Description), QStringLiteral("13:17 Uhr"));
    QVERIFY(ticks.wait(2000));
    QCOMPARE(spoken(), QStringList({"13:17 Uhr"}));
}

// The simulation chosen with the row still there (its first tick removes it): a click
// before that tick is said, and not the time it shows as the simulation's first.
void TestUhrAccessibility::aClickBeforeTheFirstTickIsWhatIsSaid()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<QLineEdit>(*uhr, "EdH")->setText(QStringLiteral("30"));
    component<QLineEdit>(*uhr, "EdM")->setText(QStringLiteral("15"));
    uhr->setFocus();
    told.clear();
    QSignalSpy ticks(component<fw::Timer>(*uhr, "TiSim"), &fw::Timer::timeout);
    chooseCommand(*uhr, QStringLiteral("Simulation1"));
    clickButton();
    QVERIFY(ticks.isEmpty());
    QTRY_VERIFY(ticks.size() >= 2);
    QCOMPARE(spoken(), QStringList({"Die Stundenzahl ist falsch, 20:15 Uhr"}));
}

void TestUhrAccessibility::focusAfterEachCommand_data()
{
    QTest::addColumn<QString>("before");  // a command first, or none
    QTest::addColumn<QString>("focused"); // a control to focus then, or none
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("told");  // where the focus is when the command is done
    QTest::addColumn<QString>("lands"); // where it is once the input row has gone

    QTest::newRow("examples at start") << "" << "" << "Beispieleeingeben1" << "EdH" << "EdH";
    QTest::newRow("examples again, in the minutes") << "Beispieleeingeben1" << "EdM" << "Beispieleeingeben1"
                                                    << "EdM" << "EdM";
    QTest::newRow("live clock at start") << "" << "" << "Uhrzeitholen1" << "Uhr" << "Uhr";
    QTest::newRow("live clock from the button") << "Beispieleeingeben1" << "BtAufforderung" << "Uhrzeitholen1"
                                                << "Uhr" << "Uhr";
    QTest::newRow("simulation at start") << "" << "" << "Simulation1" << "Uhr" << "Uhr";
    // The row stays until the first tick; then Qt itself tells of the focus it moves.
    QTest::newRow("simulation from the hours") << "Beispieleeingeben1" << "EdH" << "Simulation1" << "EdH" << "Uhr";
}

// After any command a screen reader is told where the focus is, on the window or,
// for the examples, in the row: it is never left on the closed menu's item.
void TestUhrAccessibility::focusAfterEachCommand()
{
    QFETCH(QString, before);
    QFETCH(QString, focused);
    QFETCH(QString, command);
    QFETCH(QString, told);
    QFETCH(QString, lands);

    const auto widget = [&](const QString &name) -> QWidget * {
        return name == u"Uhr" ? uhr.get() : component<QWidget>(*uhr, name);
    };
    if (!before.isEmpty())
        chooseCommand(*uhr, before);
    if (!focused.isEmpty())
        widget(focused)->setFocus();
    ::told.clear();

    chooseCommand(*uhr, command);

    QAccessibleInterface *focus = QAccessible::queryAccessibleInterface(widget(told));
    QTRY_VERIFY(std::any_of(::told.begin(), ::told.end(),
                            [&](const Told &e) { return e.type == QAccessible::Focus && e.object == focus; }));
    QCOMPARE(QApplication::focusWidget(), widget(told));
    if (command == u"Simulation1") {
        QSignalSpy tick(component<fw::Timer>(*uhr, "TiSim"), &fw::Timer::timeout);
        QVERIFY(tick.wait(1000));
    }
    QCOMPARE(QApplication::focusWidget(), widget(lands));
    QCOMPARE(window()->focusChild(), QAccessible::queryAccessibleInterface(widget(lands)));
}

// While the error box is open nothing reaches the window: not a stepper's Press, not
// the button's, not a menu command's. There is never a second box.
void TestUhrAccessibility::noPressReachesTheWindowBehindTheErrorBox()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<QLineEdit>(*uhr, "EdH")->setText(QStringLiteral("abc"));
    Stunde = 13;
    Minute = 17;

    int boxes = 0;
    QStringList texts;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        ++boxes;
        if (boxes > 1) { // a box inside the box: close both
            box->reject();
            return;
        }
        QAccessibleInterface *menu = window()->child(0);
        for (const char *name : {"PnHplus", "PnMminus", "BtAufforderung"})
            accessibleOf(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        for (int i = 0; i < menu->childCount(); ++i)
            menu->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTimer::singleShot(400, box, [box, &texts] { // the button's Press clicks after 100 ms
            texts << box->text();
            box->accept();
        });
    });
    poll.start(10);
    clickButton();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(200);

    QCOMPARE(boxes, 1);
    QCOMPARE(texts, QStringList({"'abc' ist kein gültiger Integerwert."}));
    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);
    QVERIFY(uhr->isVisible());
    QVERIFY(component<QWidget>(*uhr, "EdH")->isVisible()); // still the example mode
    QCOMPARE(component<fw::Timer>(*uhr, "SystemzeitNehmer")->enabled(), false);
    QCOMPARE(component<fw::Timer>(*uhr, "TiSim")->enabled(), false);
}

QTEST_MAIN(TestUhrAccessibility)
#include "tst_uhraccessibility.moc"
