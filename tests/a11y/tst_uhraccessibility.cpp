#include "uhrfixture.h"

#include "accessibility.h"
#include "clockaccessibility.h"
#include "clockaccessibles.h"
#include "clockstate.h"
#include "entry.h"
#include "timer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace {

// Every event the accessibility part sends, as a screen reader gets it.
struct Told {
    QAccessible::Event type;
    QAccessibleInterface *object;
    QString name; // the object's name when the event went out
    qint64 at;    // when, in milliseconds of the test's run
    bool onActivation = false; // the first focus told after the window became active
};
QList<Told> told;
QElapsedTimer sinceStart;
bool activatedSinceFocusTold = false;

// Marks the window's activations. The offscreen platform now and then activates a new
// window again shortly after it shows, and a window that becomes active tells its focus
// again (faceFocusIsToldAgainWhenTheWindowComesBack): what a test counts as told
// because of what it did leaves those out.
// Marks a window's activation, where it was not active before: the offscreen platform
// may activate a window that is active already, late and under load, which tells no
// focus, and the focus told next would be taken for one told on activation.
class ActivationMarker : public QObject
{
public:
    explicit ActivationMarker(QWidget *window)
        : QObject(window)
        , m_active(window->isActiveWindow())
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            if (!m_active)
                activatedSinceFocusTold = true;
            m_active = true;
        } else if (event->type() == QEvent::WindowDeactivate) {
            m_active = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_active;
};

// The window's quiet periods in these tests, shorter than the program's so that the
// tests do not wait them out; the held key below still repeats well within the first.
constexpr int quietBeforeSaying = 120; // milliseconds
constexpr int timeToldEvery = 500;     // milliseconds
// Likewise the live clock's ticks: its first period, and with the clock read a tenth
// of a second before each second begins, every later one.
constexpr int liveTickEvery = 100; // milliseconds
const QTime readingBeforeASecond(13, 17, 8, 1000 - liveTickEvery);
static_assert(quietBeforeSaying < ClockAccessibility::quietBeforeSaying
              && timeToldEvery < ClockAccessibility::timeToldEvery);

// Installed as Qt's update handler before the accessibility part, which passes on to it
// every event it would give a screen reader: Qt's own and its own.
void record(QAccessibleEvent *event)
{
    QAccessibleInterface *object = event->accessibleInterface();
    if (!object)
        return;
    const bool onActivation = event->type() == QAccessible::Focus && std::exchange(activatedSinceFocusTold, false);
    told.append({event->type(), object, object->text(QAccessible::Name), sinceStart.elapsed(), onActivation});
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
    void rowIsNamedByTheMessageAndTime();
    void eventsOfOneStep_data();
    void eventsOfOneStep();
    void burstIsHeardWhereItStopped_data();
    void burstIsHeardWhereItStopped();
    void aStepSaysNoDigitBeforeItsTime();
    void examplesAgainInTheRowSpeakTheirPrompt();
    void newTimeIsToldOnce();
    void simulationTellsLittle();
    void liveClockSaysItsFirstTimeOnce();
    void simulationSaysItsFirstTimeOnce_data();
    void simulationSaysItsFirstTimeOnce();
    void liveClockChosenAgainWaitsForNothing();
    void commandIsNamedOnce_data();
    void commandIsNamedOnce();
    void menuItemsAreFocusedOnlyWithTheBar();
    void selectionIsHeardWithTheFocus_data();
    void selectionIsHeardWithTheFocus();
    void rowHidesWithItsControls();
    void aClickBeforeTheFirstTickIsWhatIsSaid();
    void focusAfterEachCommand_data();
    void focusAfterEachCommand();
    void faceHasTheFocusWithoutAControl_data();
    void faceHasTheFocusWithoutAControl();
    void faceFocusIsToldAgainWhenTheWindowComesBack();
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
    // How often the face was told to have the focus, as the window became active too or not.
    qsizetype faceFocusTold(bool onActivation = false) const;
    static void waitLongerThanQuiet(); // so that whatever still waits is said
    void press(const char *name);
    void clickButton();

    std::unique_ptr<TUhr> uhr;
};

void TestUhrAccessibility::initTestCase()
{
    sinceStart.start();
    QAccessible::installUpdateHandler(record);
    installAccessibility();

}

void TestUhrAccessibility::init()
{
    uhr = showClockWindow(readingBeforeASecond, [](TUhr &window) {
        attachAccessibility(window)->setQuietPeriods(quietBeforeSaying, timeToldEvery);
        component<fw::Timer>(window, "SystemzeitNehmer")->setInterval(liveTickEvery);
    });
    QVERIFY(uhr);
    uhr->installEventFilter(new ActivationMarker(uhr.get()));
    activatedSinceFocusTold = true; // the window was activated as it showed
    // A listener hears the window and its face as it becomes active, before anything else.
    QTRY_VERIFY(faceFocusTold(true) == 1);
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

qsizetype TestUhrAccessibility::faceFocusTold(bool onActivation) const
{
    return std::count_if(told.begin(), told.end(), [&](const Told &e) {
        return e.type == QAccessible::Focus && e.object == face() && (onActivation || !e.onActivation);
    });
}

// Nothing may come after this: what was to be said has been said.
void TestUhrAccessibility::waitLongerThanQuiet()
{
    QTest::qWait(quietBeforeSaying + 100);
}

// Press, as assistive technology does it: the action is carried out from the event
// loop (a button's click at its next turn).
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
    // A screen reader says the window's description as it becomes active, then the
    // face with the focus: the time is the face's alone.
    QCOMPARE(window()->text(QAccessible::Description), QString());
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

    showClockState(*uhr, 7, 5, 9);
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("7:05 Uhr"));
    QCOMPARE(accessibleOf("ShSek")->text(QAccessible::Name), QStringLiteral("Sekundenlampe, aus"));
    QCOMPARE(accessibleOf("ShM503")->text(QAccessible::Name), QStringLiteral("Fünf-Minuten-Lampe 3, aus"));

    // A value out of range is told as the lamps show it.
    Stunde = 30;
    uhr->ZeitAnzeigen();
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("20:05 Uhr"));

    showClockState(*uhr, 13, 17, 8);
    QCOMPARE(paintedLampPicture(*uhr), picture);
}

// The window shows its menu bar, the face, the input row and the notification;
// the scroll area and its viewport carry nothing a listener needs.
void TestUhrAccessibility::windowChildren()
{
    QCOMPARE(window()->role(), QAccessible::Window);
    const QList<QAccessible::Role> roles = {QAccessible::MenuBar, QAccessible::Grouping, QAccessible::ToolBar,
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
    QTRY_COMPARE(QApplication::focusWidget(), component<QWidget>(*uhr, "EdH"));
    Stunde = 13;
    Minute = 17;
    component<fw::Entry>(*uhr, "EdM")->setFocus();

    press(qPrintable(stepper));

    QTEST(int(Stunde), "stunde");
    QTEST(int(Minute), "minute");
    QTEST(component<fw::Entry>(*uhr, entry)->text(), "text");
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
    QCOMPARE(component<fw::Entry>(*uhr, "EdH")->text(), QString());
    QCOMPARE(spoken(), QStringList());
}

void TestUhrAccessibility::resultIsSpoken_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    // "button", a stepper's name, a key in the hour entry, or "pause" for as long as a
    // listener takes to hear a result
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("button, hours wrong") << "30" << "15" << QStringList{"button"}
                                         << QStringList{"Die Stundenzahl ist falsch, 20:15 Uhr"};
    QTest::newRow("button, no message") << "7" << "5" << QStringList{"button"} << QStringList{"7:05 Uhr"};
    QTest::newRow("button, entry empty") << "" << "30" << QStringList{"button"}
                                         << QStringList{"Bitte Stunde bzw. Minute eingeben, 0:30 Uhr"};
    // A step raises no complaint, so it says none, though the line still shows one.
    QTest::newRow("step after a complaint") << "30" << "15" << QStringList{"button", "pause", "PnMplus"}
                                            << QStringList{"Die Stundenzahl ist falsch, 20:15 Uhr", "20:16 Uhr"};
    QTest::newRow("step after the prompt") << "" << "" << QStringList{"PnHplus"} << QStringList{"1:00 Uhr"};
    // Keys handled in one go are a burst: heard where it stopped.
    QTest::newRow("Up, Up, Down at once in the hour entry") << "" << "" << QStringList{"Up", "Up", "Down"}
                                                            << QStringList{"1:00 Uhr"};
}

// After the button or a step the notification says the complaint that this very
// input raised, if any, and the time the face now shows: once for each input.
void TestUhrAccessibility::resultIsSpoken()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QStringList, inputs);

    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<fw::Entry>(*uhr, "EdH")->setText(hours);
    component<fw::Entry>(*uhr, "EdM")->setText(minutes);
    told.clear();

    for (const QString &input : inputs) {
        if (input == u"button")
            clickButton();
        else if (input == u"pause")
            waitLongerThanQuiet();
        else if (input.startsWith(u"Pn"))
            press(qPrintable(input));
        else
            QTest::keyClick(component<fw::Entry>(*uhr, "EdH"), input == u"Up" ? Qt::Key_Up : Qt::Key_Down);
    }

    QFETCH(QStringList, said);
    QTRY_COMPARE(spoken(), said);
    waitLongerThanQuiet();
    QCOMPARE(spoken(), said);
}

// Pressed twice with the same wrong hour, the button is heard twice: each result is a
// notification of its own, made known and shown.
void TestUhrAccessibility::sameResultIsSpokenAgain()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<fw::Entry>(*uhr, "EdH")->setText(QStringLiteral("30"));
    component<fw::Entry>(*uhr, "EdM")->setText(QStringLiteral("15"));
    told.clear();
    clickButton();
    QTRY_COMPARE(spoken().size(), 1);
    QAccessibleInterface *first = window()->child(3);
    waitLongerThanQuiet();
    clickButton();
    QTRY_COMPARE(spoken().size(), 2);
    QAccessibleInterface *second = window()->child(3);

    QList<std::pair<QAccessible::Event, QAccessibleInterface *>> notified;
    for (const Told &event : std::as_const(told)) {
        if (event.object->role() == QAccessible::Notification)
            notified.append({event.type, event.object});
    }
    QVERIFY(first != second);
    QCOMPARE(notified, (QList<std::pair<QAccessible::Event, QAccessibleInterface *>>{
                           {QAccessible::ObjectShow, first}, {QAccessible::ObjectShow, second}}));
    QCOMPARE(spoken(), QStringList(2, QStringLiteral("Die Stundenzahl ist falsch, 20:15 Uhr")));
}

// A screen reader gets to an event when it can, maybe after the next step: what it
// reads then is still what that step said.
void TestUhrAccessibility::notificationsKeepTheirText()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    told.clear();
    for (int i = 0; i < ClockAccessibility::notificationsKept; ++i) {
        QTest::keyClick(component<fw::Entry>(*uhr, "EdH"), Qt::Key_Up);
        QTRY_COMPARE(spoken().size(), i + 1); // each step heard on its own
        waitLongerThanQuiet();
    }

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

// The row is named by the message line and the time: a screen reader says it when the
// focus enters the row and in where-am-I, not at each Tab stop, whose controls have no
// description of their own.
void TestUhrAccessibility::rowIsNamedByTheMessageAndTime()
{
    QAccessibleInterface *row = window()->child(2);
    QCOMPARE(row->role(), QAccessible::ToolBar);
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Bitte die Stunden und Minuten angeben, 0:00 Uhr"));

    component<fw::Entry>(*uhr, "EdH")->setText(QStringLiteral("30"));
    component<fw::Entry>(*uhr, "EdM")->setText(QStringLiteral("15"));
    clickButton();
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Die Stundenzahl ist falsch, 20:15 Uhr"));

    press("PnMplus"); // the line keeps its complaint
    QTRY_COMPARE(row->text(QAccessible::Name), QStringLiteral("Die Stundenzahl ist falsch, 20:16 Uhr"));

    component<fw::Entry>(*uhr, "EdH")->setText(QStringLiteral("7"));
    clickButton();
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("7:16 Uhr"));
    QTRY_VERIFY(std::any_of(told.begin(), told.end(), [&](const Told &e) {
        return e.type == QAccessible::NameChanged && e.object == row && e.name == u"7:16 Uhr";
    }));
    for (const char *name : {"EdH", "EdM", "BtAufforderung"})
        QCOMPARE(accessibleOf(name)->text(QAccessible::Description), QString());
}

void TestUhrAccessibility::eventsOfOneStep_data()
{
    QTest::addColumn<QString>("input"); // a stepper's name, or a key in the hour entry
    QTest::newRow("+ pressed") << "PnHplus";
    QTest::newRow("- pressed") << "PnMminus";
    QTest::newRow("Up") << "Up";
    QTest::newRow("Down") << "Down";
}

// A step is told with at most two events: the notification that says it and the row's
// new name, for where-am-I. Nothing else: no description, no child added.
void TestUhrAccessibility::eventsOfOneStep()
{
    QFETCH(QString, input);
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<fw::Entry>(*uhr, "EdH")->setFocus();
    waitLongerThanQuiet();
    told.clear();
    if (input.startsWith(u"Pn"))
        press(qPrintable(input));
    else
        QTest::keyClick(component<fw::Entry>(*uhr, "EdH"), input == u"Up" ? Qt::Key_Up : Qt::Key_Down);
    QTRY_COMPARE(spoken().size(), 1);
    waitLongerThanQuiet();
    QStringList events;
    for (const Told &event : std::as_const(told))
        events << QStringLiteral("%1 %2").arg(qt_getEnumName(event.type)).arg(event.name);
    QVERIFY2(told.size() <= 2, qPrintable(events.join(QStringLiteral("; "))));
}

void TestUhrAccessibility::burstIsHeardWhereItStopped_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("every"); // milliseconds between steps
    QTest::newRow("held key, 25 a second") << 50 << 40;
    QTest::newRow("presses as fast as they come") << 50 << 0;
    // Just slower than a listener can be left waiting: each step is heard.
    QTest::newRow("three steps, slower than the quiet") << 3 << quietBeforeSaying + 100;
}

// Steps that come faster than a listener hears are heard as the value where the user
// stopped, within 0.5 s of the last step, and nothing after it; the first one at once.
void TestUhrAccessibility::burstIsHeardWhereItStopped()
{
    QFETCH(int, steps);
    QFETCH(int, every);
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<fw::Entry>(*uhr, "EdH")->setFocus();
    waitLongerThanQuiet();
    told.clear();
    qint64 lastStep = 0;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(component<fw::Entry>(*uhr, "EdH"), Qt::Key_Up);
        lastStep = sinceStart.elapsed();
        QTest::qWait(every);
    }
    const QString last = QStringLiteral("%1:00 Uhr").arg(steps % 24);
    QTRY_VERIFY(!spoken().isEmpty() && spoken().constLast() == last);
    waitLongerThanQuiet();
    QTest::qWait(500);
    QStringList said = spoken();
    QCOMPARE(said.constLast(), last);
    QCOMPARE(said.count(last), 1);
    QCOMPARE(said.constFirst(), QStringLiteral("1:00 Uhr"));
    if (every < quietBeforeSaying)
        QCOMPARE(said.size(), 2);
    else
        QCOMPARE(said.size(), steps);
    const auto lastSaid = std::find_if(told.crbegin(), told.crend(), [](const Told &e) {
        return e.type == QAccessible::ObjectShow && e.object->role() == QAccessible::Notification;
    });
    QVERIFY2(lastSaid->at - lastStep <= 500, qPrintable(QStringLiteral("said %1 ms after the last step")
                                                             .arg(lastSaid->at - lastStep)));
    qInfo("%d steps, %lld events, the last heard %lld ms after the last step", steps, qlonglong(told.size()),
          qlonglong(lastSaid->at - lastStep));
    QVERIFY(told.size() <= 2 * steps);
}

// The entry's own text events of a step never reach a screen reader, which would speak a
// lone digit of the new value before the time; what the user types does, after its key.
// Offscreen Qt sends no events of its own: the entry's are sent here as Qt sends them
// with a screen reader listening, from within the change of its text.
void TestUhrAccessibility::aStepSaysNoDigitBeforeItsTime()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    auto *hours = component<fw::Entry>(*uhr, "EdH");
    hours->setFocus();
    hours->setText(QStringLiteral("9"));
    Stunde = 9;
    QString before = hours->text();
    connect(hours, &fw::Entry::textChanged, this, [&](const QString &text) {
        QAccessibleTextUpdateEvent update(hours, 0, std::exchange(before, text), text);
        clockUpdateHandler(&update);
        QAccessibleTextCursorEvent cursor(hours, int(text.size()));
        clockUpdateHandler(&cursor);
    });
    waitLongerThanQuiet();
    told.clear();
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(hours);
    const auto textEvents = [&] {
        return std::count_if(told.begin(), told.end(), [&](const Told &e) { return e.object == entry; });
    };

    QTest::keyClick(hours, Qt::Key_Up);
    QTRY_COMPARE(spoken(), QStringList({"10:00 Uhr"}));
    waitLongerThanQuiet();
    QCOMPARE(textEvents(), 0);
    QCOMPARE(hours->text(), QStringLiteral("10"));

    QTest::keyClick(hours, Qt::Key_Backspace);
    QCOMPARE(textEvents(), 0); // not before the key is handled
    QTRY_COMPARE(textEvents(), 2);
    QList<QAccessible::Event> types;
    for (const Told &event : std::as_const(told)) {
        if (event.object == entry)
            types << event.type;
    }
    QCOMPARE(types, QList<QAccessible::Event>({QAccessible::TextUpdated, QAccessible::TextCaretMoved}));
}

// Landing in the row, a listener hears the prompt with the row's name; one
// whose focus is in the row already hears it from the notification.
void TestUhrAccessibility::examplesAgainInTheRowSpeakTheirPrompt()
{
    QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), component<QWidget>(*uhr, "EdH"));
    waitLongerThanQuiet();
    QCOMPARE(spoken(), QStringList());

    component<fw::Entry>(*uhr, "EdH")->setText(QStringLiteral("30"));
    QTest::keyClick(component<QWidget>(*uhr, "EdH"), Qt::Key_Tab);
    QTest::keyClick(component<QWidget>(*uhr, "EdM"), Qt::Key_Tab);
    QTest::keyClick(component<QWidget>(*uhr, "BtAufforderung"), Qt::Key_Space);
    waitLongerThanQuiet();
    told.clear();
    QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(spoken(), QStringList({"Bitte die Stunden und Minuten angeben, 20:00 Uhr"}));
    waitLongerThanQuiet();
    QCOMPARE(spoken().size(), 1);
}

// A new time is told with one event: the face's name. Redrawing the same time tells nothing.
void TestUhrAccessibility::newTimeIsToldOnce()
{
    Stunde = 13;
    Minute = 17;
    uhr->ZeitAnzeigen();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].type, QAccessible::NameChanged);
    QCOMPARE(told[0].object, face());
    QCOMPARE(told[0].name, QStringLiteral("13:17 Uhr"));

    told.clear();
    Sekunde = 1; // the seconds lamp changes, the time does not
    uhr->ZeitAnzeigen();
    QTest::qWait(timeToldEvery + 100);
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
// the window tells no time then, and the first live time is heard once: here from the
// face that took the focus from the hidden button, by its name.
void TestUhrAccessibility::liveClockSaysItsFirstTimeOnce()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<fw::Entry>(*uhr, "EdH")->setText(QStringLiteral("7"));
    component<fw::Entry>(*uhr, "EdM")->setText(QStringLiteral("5"));
    clickButton();
    waitLongerThanQuiet();
    told.clear();

    auto *live = component<fw::Timer>(*uhr, "SystemzeitNehmer");
    QSignalSpy ticks(live, &fw::Timer::timeout);
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1"));
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("7:05 Uhr")); // the lamps, as they are
    QCOMPARE(faceFocusTold(), 0); // not with the example's time
    QVERIFY(ticks.wait(2000));
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("aktuelle Zeit, 13:17 Uhr"));
    QVERIFY(ticks.wait(2000));
    QCOMPARE(faceFocusTold(), 1);
    const auto faceFocus = std::find_if(told.begin(), told.end(),
                                        [&](const Told &e) { return e.type == QAccessible::Focus && e.object == face(); });
    QCOMPARE(faceFocus->name, QStringLiteral("aktuelle Zeit, 13:17 Uhr"));
    QCOMPARE(spoken(), QStringList());
}

void TestUhrAccessibility::simulationSaysItsFirstTimeOnce_data()
{
    QTest::addColumn<bool>("fromTheRow");
    QTest::addColumn<QStringList>("first"); // what is said of the simulation just chosen
    QTest::newRow("from the window") << false << QStringList{"Simulation, 0:01 Uhr"};
    // The row goes with the first tick, and the face takes the focus: its name says
    // it, and it is said once.
    QTest::newRow("from the input row") << true << QStringList{};
}

// Like the live clock, the simulation says its name and the first time it shows, then
// nothing of its later minutes; chosen again it says its name and the time it shows.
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
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("0:00 Uhr")); // no time of the simulation's own yet
    QFETCH(QStringList, first);
    QVERIFY(ticks.wait(1000));
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("Simulation, 0:01 Uhr"));
    QTRY_VERIFY(ticks.size() >= 3);
    QCOMPARE(spoken(), first);
    const auto faceFocus = std::find_if(told.begin(), told.end(),
                                        [&](const Told &e) { return e.type == QAccessible::Focus && e.object == face(); });
    QCOMPARE(faceFocusTold(), fromTheRow ? 1 : 0);
    if (fromTheRow)
        QCOMPARE(faceFocus->name, QStringLiteral("Simulation, 0:01 Uhr"));
    chooseCommand(*uhr, QStringLiteral("Simulation1"));
    const QString again = face()->text(QAccessible::Name);
    QVERIFY2(again.startsWith(u"Simulation, "), qPrintable(again));
    QTRY_VERIFY(ticks.size() >= 6);
    QCOMPARE(spoken(), first << again);
    QCOMPARE(faceFocusTold(), fromTheRow ? 1 : 0);
}

void TestUhrAccessibility::liveClockChosenAgainWaitsForNothing()
{
    auto *live = component<fw::Timer>(*uhr, "SystemzeitNehmer");
    QSignalSpy ticks(live, &fw::Timer::timeout);
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1"));
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1")); // before the first tick: still waiting
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("0:00 Uhr"));
    QVERIFY(ticks.wait(2000));
    QTRY_COMPARE(spoken(), QStringList({"aktuelle Zeit, 13:17 Uhr"}));
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1")); // the live time shows already: said at once
    QCOMPARE(face()->text(QAccessible::Name), QStringLiteral("aktuelle Zeit, 13:17 Uhr"));
    QTRY_COMPARE(spoken(), QStringList(2, QStringLiteral("aktuelle Zeit, 13:17 Uhr")));
    QVERIFY(ticks.wait(2000));
    QCOMPARE(spoken().size(), 2);
}

void TestUhrAccessibility::commandIsNamedOnce_data()
{
    QTest::addColumn<QString>("first"); // a command chosen first and heard, or none
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("said");

    QTest::newRow("live clock at start") << "" << "Uhrzeitholen1" << "aktuelle Zeit, 13:17 Uhr";
    QTest::newRow("simulation at start") << "" << "Simulation1" << "Simulation, 0:01 Uhr";
    QTest::newRow("live clock from the simulation") << "Simulation1" << "Uhrzeitholen1" << "aktuelle Zeit, 13:17 Uhr";
    QTest::newRow("simulation from the live clock") << "Uhrzeitholen1" << "Simulation1" << "Simulation, 13:18 Uhr";
    QTest::newRow("examples from the row") << "Beispieleeingeben1" << "Beispieleeingeben1"
                                           << "Bitte die Stunden und Minuten angeben, 0:00 Uhr";
}

// What a listener hears after a command names the mode that now runs, once, and nothing
// of the mode before it comes after it.
void TestUhrAccessibility::commandIsNamedOnce()
{
    QFETCH(QString, first);
    QFETCH(QString, command);
    if (!first.isEmpty()) {
        QSignalSpy shown(uhr.get(), &TUhr::ZeitGezeigt);
        chooseCommand(*uhr, first);
        if (first != u"Beispieleeingeben1")
            QVERIFY(shown.wait(2000)); // the running mode's first tick
        waitLongerThanQuiet();
        if (first == u"Beispieleeingeben1")
            component<QWidget>(*uhr, "BtAufforderung")->setFocus();
    }
    told.clear();
    chooseCommand(*uhr, command);
    QFETCH(QString, said);
    QTRY_VERIFY_WITH_TIMEOUT(!spoken().isEmpty(), 2000);
    QTest::qWait(2 * timeToldEvery); // and nothing after it while the mode runs on
    QCOMPARE(spoken(), QStringList({said}));
}

// The simulation chosen with the row still there (its first tick removes it): a click
// before that tick is said, and not the time it shows as the simulation's first.
void TestUhrAccessibility::aClickBeforeTheFirstTickIsWhatIsSaid()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<fw::Entry>(*uhr, "EdH")->setText(QStringLiteral("30"));
    component<fw::Entry>(*uhr, "EdM")->setText(QStringLiteral("15"));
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
    QTest::addColumn<QString>("told");  // where the focus is told to be after the command, or none
    QTest::addColumn<QString>("lands"); // where it is once the input row has gone

    QTest::newRow("examples at start") << "" << "" << "Beispieleeingeben1" << "EdH" << "EdH";
    QTest::newRow("examples again, in the minutes") << "Beispieleeingeben1" << "EdM" << "Beispieleeingeben1"
                                                    << "EdH" << "EdH";
    // The face had the focus before the command and keeps it: the listener knows.
    QTest::newRow("live clock at start") << "" << "" << "Uhrzeitholen1" << "" << "Uhr";
    QTest::newRow("live clock from the button") << "Beispieleeingeben1" << "BtAufforderung" << "Uhrzeitholen1"
                                                << "Uhr" << "Uhr";
    QTest::newRow("simulation at start") << "" << "" << "Simulation1" << "" << "Uhr";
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

    // The face has the focus that Qt gives the window itself.
    const auto accessible = [&](const QString &name) {
        return name == u"Uhr" ? face() : QAccessible::queryAccessibleInterface(widget(name));
    };
    const auto focusTold = [] {
        return std::count_if(::told.begin(), ::told.end(),
                             [](const Told &e) { return e.type == QAccessible::Focus && !e.onActivation; });
    };
    if (told.isEmpty()) {
        QSignalSpy shown(uhr.get(), &TUhr::ZeitGezeigt);
        QVERIFY(shown.wait(1000)); // the mode's first time, which a face taking the focus waits for
        QTest::qWait(0);
        QCOMPARE(focusTold(), 0);
    } else {
        QAccessibleInterface *focus = accessible(told);
        QTRY_VERIFY(std::any_of(::told.begin(), ::told.end(),
                                [&](const Told &e) { return e.type == QAccessible::Focus && e.object == focus; }));
        QCOMPARE(focusTold(), 1);
        QCOMPARE(QApplication::focusWidget(), widget(told));
    }
    if (command == u"Simulation1") {
        QSignalSpy tick(component<fw::Timer>(*uhr, "TiSim"), &fw::Timer::timeout);
        QVERIFY(tick.wait(1000));
    }
    QCOMPARE(QApplication::focusWidget(), widget(lands));
    QCOMPARE(window()->focusChild(), accessible(lands));
}

void TestUhrAccessibility::faceHasTheFocusWithoutAControl_data()
{
    QTest::addColumn<QString>("command"); // a command first, or none
    QTest::addColumn<QString>("focused"); // a control given the focus then, or none
    QTest::addColumn<QString>("then");    // a command after that, or none
    QTest::addColumn<bool>("faceFocused");

    QTest::newRow("at start") << "" << "" << "" << true;
    QTest::newRow("the hour entry") << "Beispieleeingeben1" << "EdH" << "" << false;
    QTest::newRow("the button") << "Beispieleeingeben1" << "BtAufforderung" << "" << false;
    QTest::newRow("the menu bar by F10") << "" << "MainMenu1" << "" << false;
    QTest::newRow("the live clock hides the button") << "Beispieleeingeben1" << "BtAufforderung" << "Uhrzeitholen1"
                                                     << true;
    QTest::newRow("the examples take it from the face") << "Uhrzeitholen1" << "" << "Beispieleeingeben1" << false;
}

// While no control has the keyboard focus the face has it, so that a screen reader
// never stands on the bare window; the window itself is never focused. A face that
// takes the focus from a control is told so, once.
void TestUhrAccessibility::faceHasTheFocusWithoutAControl()
{
    QFETCH(QString, command);
    QFETCH(QString, focused);
    QFETCH(QString, then);
    QFETCH(bool, faceFocused);

    if (!command.isEmpty())
        chooseCommand(*uhr, command);
    if (focused == u"MainMenu1") {
        QTest::keyClick(uhr.get(), Qt::Key_F10);
        QTRY_VERIFY(component<QWidget>(*uhr, focused)->hasFocus());
    } else if (!focused.isEmpty()) {
        component<QWidget>(*uhr, focused)->setFocus();
    }
    told.clear();
    if (then == u"Uhrzeitholen1") {
        QSignalSpy shown(uhr.get(), &TUhr::ZeitGezeigt);
        chooseCommand(*uhr, then);
        QVERIFY(shown.wait(1000)); // the mode's first time, which the face waits for
    } else if (!then.isEmpty()) {
        chooseCommand(*uhr, then);
        QTRY_COMPARE(QApplication::focusWidget(), component<QWidget>(*uhr, "EdH"));
    }
    QTest::qWait(0);

    QVERIFY(face()->state().focusable);
    QCOMPARE(bool(face()->state().focused), faceFocused);
    QVERIFY(!window()->state().focused);
    QCOMPARE(window()->focusChild(),
             faceFocused ? face() : QAccessible::queryAccessibleInterface(QApplication::focusWidget()));
    if (!then.isEmpty())
        QCOMPARE(faceFocusTold(), faceFocused ? 1 : 0);
}

// The user comes back from another window: a screen reader stands on the window it
// sees activated, and is told of the face's focus again.
void TestUhrAccessibility::faceFocusIsToldAgainWhenTheWindowComesBack()
{
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!face()->state().focused);
    told.clear();
    uhr->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(uhr.get()));
    QTRY_COMPARE(faceFocusTold(true), 1);
    QVERIFY(face()->state().focused);
}

// While the error box is open nothing reaches the window: not a stepper's Press, not
// the button's, not a menu command's. There is never a second box, and nothing is said.
void TestUhrAccessibility::noPressReachesTheWindowBehindTheErrorBox()
{
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    component<fw::Entry>(*uhr, "EdH")->setText(QStringLiteral("abc"));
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
        QTimer::singleShot(400, box, [box, &texts] { // long after the Presses' clicks came
            texts << box->text();
            box->accept();
        });
    });
    poll.start(10);
    waitLongerThanQuiet();
    told.clear();
    clickButton();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    waitLongerThanQuiet();

    QCOMPARE(boxes, 1);
    QCOMPARE(texts, QStringList({"'abc' ist kein gültiger Integerwert."}));
    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);
    QVERIFY(uhr->isVisible());
    QVERIFY(component<QWidget>(*uhr, "EdH")->isVisible()); // still the example mode
    QCOMPARE(component<fw::Timer>(*uhr, "SystemzeitNehmer")->enabled(), false);
    QCOMPARE(component<fw::Timer>(*uhr, "TiSim")->enabled(), false);
    QCOMPARE(spoken(), QStringList());
}

// A command run by its Alt+letter leaves the keyboard where it was, though Qt tells of
// its menu item as focused: a screen reader is told nothing of it. With the bar walked
// by keyboard, each item reached is told.
void TestUhrAccessibility::menuItemsAreFocusedOnlyWithTheBar()
{
    auto *bar = component<QWidget>(*uhr, "MainMenu1");
    const auto itemFocus = [&] {
        QAccessibleEvent focus(bar, QAccessible::Focus);
        focus.setChild(1);
        clockUpdateHandler(&focus);
        return std::count_if(told.begin(), told.end(), [&](const Told &e) {
            return e.type == QAccessible::Focus && e.object->role() == QAccessible::MenuItem;
        });
    };
    QCOMPARE(itemFocus(), 0);
    QTest::keyClick(uhr.get(), Qt::Key_F10);
    QTRY_VERIFY(bar->hasFocus());
    QCOMPARE(itemFocus(), 1);
}

void TestUhrAccessibility::selectionIsHeardWithTheFocus_data()
{
    QTest::addColumn<bool>("focusFollows");
    QTest::addColumn<int>("selections"); // selection events told
    // Tab into an entry selects its text, then Qt tells of the focus; the entry left
    // drops its selection likewise.
    QTest::newRow("Tab into the entry") << true << 0;
    // Ctrl+A in the entry that has the focus already.
    QTest::newRow("selected in the focused entry") << false << 1;
}

// A selection made as the entry takes the focus is heard with the focus, not before
// it; any other selection is told, after its key.
void TestUhrAccessibility::selectionIsHeardWithTheFocus()
{
    QFETCH(bool, focusFollows);
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    auto *minutes = component<fw::Entry>(*uhr, "EdM");
    minutes->setText(QStringLiteral("23"));
    waitLongerThanQuiet();
    told.clear();
    QAccessibleTextSelectionEvent selected(minutes, 0, 2);
    clockUpdateHandler(&selected);
    if (focusFollows) {
        QAccessibleEvent focus(minutes, QAccessible::Focus);
        clockUpdateHandler(&focus);
    }
    QTest::qWait(50);
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(minutes);
    QTEST(int(std::count_if(told.begin(), told.end(), [&](const Told &e) {
              return e.type == QAccessible::TextSelectionChanged && e.object == entry;
          })), "selections");
    QCOMPARE(int(std::count_if(told.begin(), told.end(), [&](const Told &e) {
                 return e.type == QAccessible::Focus && e.object == entry;
             })), focusFollows ? 1 : 0);
}

// The row's holder stays on screen with the lamps; to a screen reader the row shows and
// hides with its controls, and is told of it.
void TestUhrAccessibility::rowHidesWithItsControls()
{
    QAccessibleInterface *row = window()->child(2);
    const auto rowTold = [&](QAccessible::Event type) {
        return std::count_if(told.begin(), told.end(), [&](const Told &e) { return e.type == type && e.object == row; });
    };
    QVERIFY(row->state().invisible);
    chooseCommand(*uhr, QStringLiteral("Beispieleeingeben1"));
    QVERIFY(!row->state().invisible);
    QCOMPARE(rowTold(QAccessible::ObjectShow), 1);
    chooseCommand(*uhr, QStringLiteral("Uhrzeitholen1"));
    QVERIFY(row->state().invisible);
    QCOMPARE(rowTold(QAccessible::ObjectHide), 1);
    QCOMPARE(rowTold(QAccessible::ObjectShow), 1);
}

QTEST_MAIN(TestUhrAccessibility)
#include "tst_uhraccessibility.moc"
