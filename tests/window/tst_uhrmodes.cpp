#include "uhrfixture.h"

#include "clockstate.h"
#include "entry.h"
#include "face.h"
#include "fixedlocaltime.h"
#include "lamppicture.h"
#include "messageboxwatcher.h"
#include "panelbutton.h"
#include "timer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

static const QString prompt = QStringLiteral("Bitte die Stunden und Minuten angeben");

enum class Mode { Start, Live, Example, Simulation };

class TestUhrModes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { uhr.reset(); }

    void button_data();
    void button();
    void errorBoxLeavesTheModeWorking();
    void steppers_data();
    void steppers();
    void stepperOverwritesTypedEntry();
    void exampleCommandAgainRestoresThePrompt();
    void simulationCarries_data();
    void simulationCarries();
    void simulationFirstTickAfter200ms_data();
    void simulationFirstTickAfter200ms();
    void simulationFromExampleHidesInputOnFirstTick();
    void liveTickShowsTheLocalTime();
    void liveFromExampleAndFromSimulation();
    void modeSwitches_data();
    void modeSwitches();
    void accessKeysAndTabOrder();
    void commandsTellWhichRan_data();
    void commandsTellWhichRan();
    void commandsBehindTheErrorBoxRunNot();
    void menuBarBehindTheErrorBoxRunsNothing();
    void timersTickBehindTheErrorBox();
    void shownTimeTellsItsStates_data();
    void shownTimeTellsItsStates();
    void newLampColoursShowAtOnce_data();
    void newLampColoursShowAtOnce();
    void inputRowInReadingOrder();

private:
    fw::Entry *edit(const char *name) { return component<fw::Entry>(*uhr, name); }
    QLabel *messageLine() { return component<QLabel>(*uhr, "LbAufforderung"); }
    fw::Timer *timer(const char *name) { return component<fw::Timer>(*uhr, name); }
    void enter(const char *entry, const QString &text);
    void clickButton() { QTest::mouseClick(component<QPushButton>(*uhr, "BtAufforderung"), Qt::LeftButton); }
    void enterMode(Mode mode);
    void verifyMode(Mode mode);
    QString focusName() const;
    SeenMessageBox openErrorBox(bool simulating, const std::function<bool()> &closeWhen);

    std::unique_ptr<TUhr> uhr;
};

void TestUhrModes::init()
{
    uhr = showClockWindow(QTime(13, 17, 8));
    QVERIFY(uhr);
}

// Types into an entry as a user would: click into it, select what is there, type over it.
void TestUhrModes::enter(const char *entry, const QString &text)
{
    fw::Entry *field = edit(entry);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

void TestUhrModes::enterMode(Mode mode)
{
    switch (mode) {
    case Mode::Start:
        break;
    case Mode::Live:
        chooseCommand(*uhr, "Uhrzeitholen1");
        break;
    case Mode::Example:
        chooseCommand(*uhr, "Beispieleeingeben1");
        break;
    case Mode::Simulation: {
        chooseCommand(*uhr, "Simulation1");
        QSignalSpy tick(timer("TiSim"), &fw::Timer::timeout);
        QVERIFY(tick.wait(1000)); // the first tick hides the input row
        break;
    }
    }
}

void TestUhrModes::verifyMode(Mode mode)
{
    const bool example = mode == Mode::Example;
    QCOMPARE(timer("SystemzeitNehmer")->enabled(), mode == Mode::Live);
    QCOMPARE(timer("TiSim")->enabled(), mode == Mode::Simulation);
    if (mode == Mode::Simulation)
        QCOMPARE(timer("TiSim")->interval(), 200);
    const QWidgetList rowAndMessage = uhr->Eingabezeile() << uhr->Meldezeile();
    for (const QWidget *control : rowAndMessage)
        QVERIFY2(control->isVisible() == example, qPrintable(control->objectName()));
    for (const char *name : {"BtAufforderung", "PnHplus", "PnMplus", "PnHminus", "PnMminus"})
        QVERIFY2(component<QWidget>(*uhr, name)->isEnabled() == (example || (mode == Mode::Start && name[0] == 'B')), name);
}

void TestUhrModes::button_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("stunde");  // the clock state after the click
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error"); // empty: no error box, lamps redrawn

    const QString noHour = QStringLiteral("Die Stundenzahl ist falsch");
    const QString noMinute = QStringLiteral("Die Minutenzahl ist falsch");
    const QString missing = QStringLiteral("Bitte Stunde bzw. Minute eingeben");
    const auto invalid = [](const QString &text) { return QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text); };

    // The clock state before each click is 3:4:0, with the lamps not yet drawn. Which
    // texts are numbers, and which numbers, is the conversion's own table; here only
    // that the button hands each entry's whole text to it.
    QTest::newRow("both empty") << "" << "" << 3 << 4 << missing << "";
    QTest::newRow("7 and 5") << "7" << "5" << 7 << 5 << "" << "";
    QTest::newRow("hour 30") << "30" << "15" << 30 << 15 << noHour << "";
    // Each range at its last value inside and its first outside.
    QTest::newRow("hour 23, minute 59: in range") << "23" << "59" << 23 << 59 << "" << "";
    QTest::newRow("hour 24") << "24" << "59" << 24 << 59 << noHour << "";
    QTest::newRow("minute 60") << "23" << "60" << 23 << 60 << noMinute << "";
    QTest::newRow("hour 0, minute 0: in range") << "0" << "0" << 0 << 0 << "" << "";
    QTest::newRow("hour -1") << "-1" << "0" << -1 << 0 << noHour << "";
    QTest::newRow("minute -1") << "0" << "-1" << 0 << -1 << noMinute << "";
    QTest::newRow("minute 75") << "12" << "75" << 12 << 75 << noMinute << "";
    QTest::newRow("both out of range: minutes win") << "30" << "75" << 30 << 75 << noMinute << "";
    QTest::newRow("hour empty") << "" << "30" << 3 << 30 << missing << "";
    QTest::newRow("minute empty") << "12" << "" << 12 << 4 << missing << "";
    QTest::newRow("hour empty, minute out of range") << "" << "75" << 3 << 75 << noMinute << "";
    QTest::newRow("negative hour") << "-3" << "0" << -3 << 0 << noHour << "";
    QTest::newRow("hex through the conversion") << "$17" << "5" << 23 << 5 << "" << "";

    // A conversion error ends the click where it happens.
    QTest::newRow("bad hour changes nothing") << "abc" << "30" << 3 << 4 << prompt << invalid("abc");
    QTest::newRow("bad minute keeps the hour") << "12" << "abc" << 12 << 4 << "" << invalid("abc");
    QTest::newRow("bad minute after bad hour") << "30" << "x" << 30 << 4 << noHour << invalid("x");
    QTest::newRow("trailing blank not trimmed") << "7 " << "5" << 3 << 4 << prompt << invalid("7 ");
    QTest::newRow("blanks only are not empty") << "   " << "5" << 3 << 4 << prompt << invalid("   ");
}

void TestUhrModes::button()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(QString, message);
    QFETCH(QString, error);

    chooseCommand(*uhr, "Beispieleeingeben1");
    Stunde = 3;
    Minute = 4;
    enter("EdH", hours);
    enter("EdM", minutes);

    QSignalSpy result(uhr.get(), &TUhr::ErgebnisGezeigt);
    const SeenMessageBox box = runAndDismissMessageBox([&] { clickButton(); });

    QCOMPARE(box.seen, !error.isEmpty());
    // A click that ends in an error box has no result to tell; any other tells the
    // complaint it raised, or none.
    QCOMPARE(result.count(), error.isEmpty() ? 1 : 0);
    if (error.isEmpty())
        QCOMPARE(result.first().first().toString(), message);
    if (box.seen) {
        QCOMPARE(box.text, error);
        QCOMPARE(box.shownText, error);
        QCOMPARE(box.title, QStringLiteral("tst_uhrmodes"));
        QCOMPARE(box.icon, QMessageBox::Critical);
    }
    QCOMPARE(Stunde, stunde);
    QCOMPARE(Minute, minute);
    QCOMPARE(Sekunde, 0);
    QCOMPARE(messageLine()->text(), message);
    QVERIFY(messageLine()->isVisible());
    if (!message.isEmpty())
        QCOMPARE(messageLine()->width(), messageLine()->sizeHint().width());
    const QString expectedLamps = error.isEmpty() ? face(stunde, minute, 0) : QStringLiteral(". .... .... ........... ....");
    QCOMPARE(lampPicture(*uhr), expectedLamps);
    QCOMPARE(paintedLampPicture(*uhr), expectedLamps);
    QCOMPARE(edit("EdH")->text(), hours); // the click never rewrites the entries
    QCOMPARE(edit("EdM")->text(), minutes);
}

void TestUhrModes::errorBoxLeavesTheModeWorking()
{
    chooseCommand(*uhr, "Beispieleeingeben1");
    enter("EdH", "12");
    enter("EdM", "abc");
    QVERIFY(runAndDismissMessageBox([&] { clickButton(); }).seen);
    QCOMPARE(lampPicture(*uhr), QStringLiteral(". .... .... ........... ....")); // hour 12 not drawn yet

    verifyMode(Mode::Example);
    QTest::mouseClick(component<fw::PanelButton>(*uhr, "PnMplus"), Qt::LeftButton);
    QCOMPARE(Minute, 1);
    QCOMPARE(lampPicture(*uhr), face(12, 1, 0)); // the stored hour reaches the lamps with the next redraw
}

void TestUhrModes::steppers_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("entry");

    // Each panel steps its own value with its own bound (tst_clockarithmetic has every
    // case of the stepping itself): the upper bound from both sides, the wrap downwards.
    QTest::newRow("hour up 22 to 23") << "PnHplus" << 22 << 23 << "23";
    QTest::newRow("hour up wraps 23 to 0") << "PnHplus" << 23 << 0 << "0";
    QTest::newRow("hour down wraps 0 to 23") << "PnHminus" << 0 << 23 << "23";
    QTest::newRow("minute up 58 to 59") << "PnMplus" << 58 << 59 << "59";
    QTest::newRow("minute up wraps 59 to 0") << "PnMplus" << 59 << 0 << "0";
    QTest::newRow("minute down wraps 0 to 59") << "PnMminus" << 0 << 59 << "59";
}

void TestUhrModes::steppers()
{
    QFETCH(QString, panel);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, entry);

    chooseCommand(*uhr, "Beispieleeingeben1");
    const bool hours = panel.startsWith(u"PnH");
    Stunde = hours ? before : 7;
    Minute = hours ? 30 : before;

    QSignalSpy result(uhr.get(), &TUhr::ErgebnisGezeigt);
    QTest::mouseClick(component<fw::PanelButton>(*uhr, panel), Qt::LeftButton);

    QCOMPARE(result.count(), 1);
    QCOMPARE(result.first().first().toString(), QString()); // a step raises no complaint
    QCOMPARE(hours ? Stunde : Minute, after);
    QCOMPARE(hours ? Minute : Stunde, hours ? 30 : 7); // no carry between minutes and hours
    QCOMPARE(edit(hours ? "EdH" : "EdM")->text(), entry);
    QCOMPARE(edit(hours ? "EdM" : "EdH")->text(), QString());
    QCOMPARE(messageLine()->text(), prompt);
    QCOMPARE(lampPicture(*uhr), hours ? face(after, 30, 0) : face(7, after, 0));
}

void TestUhrModes::stepperOverwritesTypedEntry()
{
    chooseCommand(*uhr, "Uhrzeitholen1");
    QTRY_COMPARE_WITH_TIMEOUT(Stunde, 13, 2000);
    chooseCommand(*uhr, "Beispieleeingeben1");
    enter("EdH", "5");
    QTest::mouseClick(component<fw::PanelButton>(*uhr, "PnHplus"), Qt::LeftButton);
    QCOMPARE(Stunde, 14);
    QCOMPARE(edit("EdH")->text(), QStringLiteral("14"));
    QCOMPARE(lampPicture(*uhr), face(14, 17, 8)); // the seconds lamp keeps the live clock's last second
}

void TestUhrModes::exampleCommandAgainRestoresThePrompt()
{
    chooseCommand(*uhr, "Beispieleeingeben1");
    enter("EdH", "30");
    enter("EdM", "5");
    clickButton();
    QCOMPARE(messageLine()->text(), QStringLiteral("Die Stundenzahl ist falsch"));
    const QString lamps = lampPicture(*uhr);

    chooseCommand(*uhr, "Beispieleeingeben1");
    QCOMPARE(messageLine()->text(), prompt);
    QCOMPARE(edit("EdH")->text(), QStringLiteral("30"));
    QCOMPARE(lampPicture(*uhr), lamps);
    QCOMPARE(Stunde, 30);
}

void TestUhrModes::simulationCarries_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QList<QPoint>>("ticks"); // (hour, minute) after each tick

    // Each tick steps the clock state and redraws it (tst_clockarithmetic has every
    // case of the stepping itself).
    QTest::newRow("from the start") << 0 << 0 << QList<QPoint>{{0, 1}, {0, 2}};
    QTest::newRow("23:59 to 00:00") << 23 << 59 << QList<QPoint>{{0, 0}, {0, 1}};
}

void TestUhrModes::simulationCarries()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(QList<QPoint>, ticks);

    Stunde = stunde;
    Minute = minute;
    Sekunde = 8;
    QList<QPoint> seen;
    QStringList lamps;
    // Connected after the window's own handler, so it sees each tick's result.
    connect(timer("TiSim"), &fw::Timer::timeout, this, [&] {
        seen.append(QPoint(Stunde, Minute));
        lamps.append(lampPicture(*uhr));
    });
    chooseCommand(*uhr, "Simulation1");
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= ticks.size(), 5000);
    chooseCommand(*uhr, "Beispieleeingeben1");

    QCOMPARE(seen.mid(0, ticks.size()), ticks);
    for (qsizetype i = 0; i < ticks.size(); ++i)
        QCOMPARE(lamps[i], face(ticks[i].x(), ticks[i].y(), 8));
    QCOMPARE(Sekunde, 8);
}

void TestUhrModes::simulationFirstTickAfter200ms_data()
{
    QTest::addColumn<int>("chooseAgainAfter"); // ms; -1: chosen once

    QTest::newRow("chosen once") << -1;
    QTest::newRow("chosen again while it runs restarts nothing") << 120;
}

void TestUhrModes::simulationFirstTickAfter200ms()
{
    QFETCH(int, chooseAgainAfter);

    QElapsedTimer clock;
    qint64 firstTick = -1;
    connect(timer("TiSim"), &fw::Timer::timeout, this, [&] {
        if (firstTick < 0)
            firstTick = clock.elapsed();
    });
    clock.start();
    chooseCommand(*uhr, "Simulation1");
    QCOMPARE(lampPicture(*uhr), QStringLiteral(". .... .... ........... ....")); // no redraw by the command
    if (chooseAgainAfter >= 0) {
        QTest::qWait(chooseAgainAfter);
        chooseCommand(*uhr, "Simulation1");
    }
    QTRY_VERIFY_WITH_TIMEOUT(firstTick >= 0, 2000);
    // A restart by the second choice would put the first tick past 300 ms.
    QVERIFY2(firstTick >= 195 && firstTick < 300, qPrintable(QString::number(firstTick)));
    QCOMPARE(lampPicture(*uhr), QStringLiteral("Y .... .... ........... Y..."));
}

void TestUhrModes::simulationFromExampleHidesInputOnFirstTick()
{
    chooseCommand(*uhr, "Beispieleeingeben1");
    QSignalSpy tick(timer("TiSim"), &fw::Timer::timeout);
    chooseCommand(*uhr, "Simulation1");
    QVERIFY(edit("EdH")->isVisible());
    QVERIFY(messageLine()->isVisible());
    QVERIFY(tick.wait(1000));
    verifyMode(Mode::Simulation);
}

void TestUhrModes::liveTickShowsTheLocalTime()
{
    QSignalSpy tick(timer("SystemzeitNehmer"), &fw::Timer::timeout);
    QElapsedTimer clock;
    clock.start();
    chooseCommand(*uhr, "Uhrzeitholen1");
    QCOMPARE(lampPicture(*uhr), QStringLiteral(". .... .... ........... ....")); // nothing before the first tick
    QVERIFY(tick.wait(2000));
    QVERIFY2(clock.elapsed() >= 990, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);
    QCOMPARE(Sekunde, 8);
    QCOMPARE(lampPicture(*uhr), QStringLiteral("Y YY.. YYY. YYR........ YY.."));
    QCOMPARE(paintedLampPicture(*uhr), lampPicture(*uhr));

    fixedLocalTime = QTime(0, 0, 0);
    QVERIFY(tick.wait(2000));
    QCOMPARE(lampPicture(*uhr), QStringLiteral("Y .... .... ........... ...."));

    fixedLocalTime = QTime(23, 59, 59, 999);
    QVERIFY(tick.wait(2000));
    QCOMPARE(lampPicture(*uhr), QStringLiteral(". YYYY YYY. YYRYYRYYRYY YYYY"));
}

void TestUhrModes::liveFromExampleAndFromSimulation()
{
    chooseCommand(*uhr, "Beispieleeingeben1");
    enter("EdH", "7");
    enter("EdM", "5");
    clickButton();
    const QString example = lampPicture(*uhr);

    chooseCommand(*uhr, "Uhrzeitholen1");
    verifyMode(Mode::Live); // the input row vanishes at once
    QCOMPARE(lampPicture(*uhr), example); // the example stays until the first tick

    chooseCommand(*uhr, "Simulation1");
    QSignalSpy simulated(timer("TiSim"), &fw::Timer::timeout);
    QVERIFY(simulated.wait(1000));
    chooseCommand(*uhr, "Uhrzeitholen1");
    QVERIFY(!timer("TiSim")->enabled()); // the simulation stops at once
    QSignalSpy live(timer("SystemzeitNehmer"), &fw::Timer::timeout);
    QVERIFY(live.wait(2000));
    QCOMPARE(simulated.count(), 1);
    QCOMPARE(lampPicture(*uhr), face(13, 17, 8));
}

void TestUhrModes::modeSwitches_data()
{
    QTest::addColumn<Mode>("from");
    QTest::addColumn<Mode>("to");

    const std::pair<Mode, const char *> modes[] = {
        {Mode::Start, "start"}, {Mode::Live, "live"}, {Mode::Example, "example"}, {Mode::Simulation, "simulation"}};
    for (const auto &[from, fromName] : modes)
        for (const auto &[to, toName] : modes)
            if (to != Mode::Start)
                QTest::addRow("%s to %s", fromName, toName) << from << to;
}

void TestUhrModes::modeSwitches()
{
    QFETCH(Mode, from);
    QFETCH(Mode, to);

    enterMode(from);
    verifyMode(from);
    const int stunde = Stunde, minute = Minute, sekunde = Sekunde;
    enterMode(to);
    verifyMode(to);
    if (to == Mode::Example)
        QCOMPARE(messageLine()->text(), prompt);
    if (to != Mode::Simulation) { // the commands themselves leave the clock state alone
        QCOMPARE(Stunde, stunde);
        QCOMPARE(Minute, minute);
        QCOMPARE(Sekunde, sekunde);
    }
}

void TestUhrModes::accessKeysAndTabOrder()
{
    QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
    verifyMode(Mode::Example);
    QTRY_COMPARE(QApplication::focusWidget(), edit("EdH")); // the row's first tab stop

    QStringList order;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(order, QStringList({"EdM", "BtAufforderung", "EdH"}));

    QTest::keyClicks(edit("EdH"), "13");
    QTest::keyClick(edit("EdH"), Qt::Key_Tab);
    QTest::keyClicks(edit("EdM"), "17");
    QTest::keyClick(edit("EdM"), Qt::Key_Return); // Enter presses no button
    QCOMPARE(Stunde, 0);
    QTest::keyClick(edit("EdM"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);

    QTest::keyClick(uhr.get(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(timer("TiSim")->enabled());
    QTest::keyClick(uhr.get(), Qt::Key_A, Qt::AltModifier);
    verifyMode(Mode::Live);
    QTest::keyClick(uhr.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!uhr->isVisible());
}

QString TestUhrModes::focusName() const
{
    const QWidget *focus = QApplication::focusWidget();
    return !focus ? QStringLiteral("nothing") : focus == uhr.get() ? QStringLiteral("window") : focus->objectName();
}

void TestUhrModes::commandsTellWhichRan_data()
{
    QTest::addColumn<Mode>("from");
    QTest::addColumn<QString>("focusBefore"); // empty: wherever the mode left it
    QTest::addColumn<QString>("command");
    QTest::addColumn<TUhr::Befehl>("befehl");
    QTest::addColumn<QString>("focusAfter");

    // The window decides where the keyboard goes after a command: onto a control that
    // shows, else onto the window itself, never left on the menu or on nothing.
    QTest::newRow("live clock at the start") << Mode::Start << "" << "Uhrzeitholen1" << TUhr::Befehl::Uhrzeitholen << "window";
    QTest::newRow("examples at the start") << Mode::Start << "" << "Beispieleeingeben1" << TUhr::Befehl::Beispieleeingeben << "EdH";
    QTest::newRow("simulation at the start") << Mode::Start << "" << "Simulation1" << TUhr::Befehl::Simulation << "window";
    QTest::newRow("examples from the minutes begin at the hour")
        << Mode::Example << "EdM" << "Beispieleeingeben1" << TUhr::Befehl::Beispieleeingeben << "EdH";
    QTest::newRow("examples from the button begin at the hour")
        << Mode::Example << "BtAufforderung" << "Beispieleeingeben1" << TUhr::Befehl::Beispieleeingeben << "EdH";
    QTest::newRow("live clock from the row") << Mode::Example << "BtAufforderung" << "Uhrzeitholen1" << TUhr::Befehl::Uhrzeitholen << "window";
    // The row stays until the simulation's first tick hides it.
    QTest::newRow("simulation from the row") << Mode::Example << "EdM" << "Simulation1" << TUhr::Befehl::Simulation << "EdM";
    QTest::newRow("examples from the live clock") << Mode::Live << "" << "Beispieleeingeben1" << TUhr::Befehl::Beispieleeingeben << "EdH";
    QTest::newRow("examples from the simulation") << Mode::Simulation << "" << "Beispieleeingeben1" << TUhr::Befehl::Beispieleeingeben << "EdH";
    QTest::newRow("end") << Mode::Example << "EdH" << "Programmbeenden1" << TUhr::Befehl::Programmbeenden << "nothing";
}

void TestUhrModes::commandsTellWhichRan()
{
    QFETCH(Mode, from);
    QFETCH(QString, focusBefore);
    QFETCH(QString, command);
    QFETCH(TUhr::Befehl, befehl);
    QFETCH(QString, focusAfter);

    enterMode(from);
    if (!focusBefore.isEmpty()) {
        QTRY_COMPARE(focusName(), QStringLiteral("EdH")); // where the row's showing put it
        component<QWidget>(*uhr, focusBefore)->setFocus();
    }
    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);
    chooseCommand(*uhr, command);
    QCOMPARE(ran.count(), 1);
    QCOMPARE(ran.first().first().value<TUhr::Befehl>(), befehl);
    QCoreApplication::processEvents(); // the focus moves once the menu bar is done
    QCOMPARE(focusName(), focusAfter);
}

// The box's own window is modal: a command that reaches the window anyway (assistive
// technology calls it directly) neither runs nor says it ran.
void TestUhrModes::commandsBehindTheErrorBoxRunNot()
{
    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);
    const SeenMessageBox box = openErrorBox(false, [&] {
        for (const char *command : {"Uhrzeitholen1", "Simulation1", "Beispieleeingeben1", "Programmbeenden1"})
            component<QAction>(*uhr, command)->trigger();
        return true;
    });
    QVERIFY(box.seen);
    QCOMPARE(ran.count(), 1); // the examples that opened the row
    verifyMode(Mode::Example);
    QVERIFY(uhr->isVisible());
}

// Behind the box F10 does not enter the menu bar, and a command the bar reaches anyway
// goes through the same guard as a click: nothing runs.
void TestUhrModes::menuBarBehindTheErrorBoxRunsNothing()
{
    auto *bar = component<QMenuBar>(*uhr, QStringLiteral("MainMenu1"));
    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);
    bool barEntered = true;
    const SeenMessageBox box = openErrorBox(false, [&] {
        QTest::keyClick(uhr.get(), Qt::Key_F10);
        barEntered = bar->hasFocus();
        for (const char *command : {"Uhrzeitholen1", "Simulation1"}) {
            bar->setActiveAction(component<QAction>(*uhr, command));
            QTest::keyClick(bar, Qt::Key_Return);
        }
        return true;
    });
    QVERIFY(box.seen);
    QVERIFY(!barEntered);
    QCOMPARE(ran.count(), 1); // the examples that opened the row
    verifyMode(Mode::Example);
}

// The box stops no timer: a simulation chosen while the row still shows goes on
// stepping behind it, as it does behind the platform's own modal boxes, and each step
// is on the lamps.
void TestUhrModes::timersTickBehindTheErrorBox()
{
    QSignalSpy ticks(timer("TiSim"), &fw::Timer::timeout);
    QSignalSpy shown(uhr.get(), &TUhr::ZeitGezeigt);
    QStringList lampsBehindTheBox;
    const SeenMessageBox box = openErrorBox(true, [&] {
        while (lampsBehindTheBox.size() < shown.count())
            lampsBehindTheBox << lampPicture(*uhr);
        return ticks.count() >= 3 && lampsBehindTheBox.size() >= 3;
    });
    QVERIFY(box.seen);
    QVERIFY2(ticks.count() >= 3, qPrintable(QString::number(ticks.count())));
    QVERIFY2(lampsBehindTheBox.size() >= 3, qPrintable(QString::number(lampsBehindTheBox.size())));
    QCOMPARE(lampsBehindTheBox.constLast(), face(Stunde, Minute, Sekunde));
}

// The examples' row with "abc" in the hour entry (simulating: a simulation chosen,
// before its first tick hides the row) and the button clicked: an error box, open
// until closeWhen holds.
SeenMessageBox TestUhrModes::openErrorBox(bool simulating, const std::function<bool()> &closeWhen)
{
    chooseCommand(*uhr, "Beispieleeingeben1");
    enter("EdH", QStringLiteral("abc"));
    enter("EdM", QStringLiteral("5"));
    if (simulating)
        chooseCommand(*uhr, "Simulation1");
    return runAndDismissMessageBox([&] { clickButton(); }, closeWhen);
}

void TestUhrModes::shownTimeTellsItsStates_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("sekunde");

    QTest::newRow("0:00:00") << 0 << 0 << 0;
    QTest::newRow("13:17:08") << 13 << 17 << 8;
    QTest::newRow("23:59:59") << 23 << 59 << 59;
}

void TestUhrModes::shownTimeTellsItsStates()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, sekunde);

    QCOMPARE(::lampPicture(uhr->Zustaende()), lampPicture(*uhr)); // the form's lamps, all off
    QSignalSpy shown(uhr.get(), &TUhr::ZeitGezeigt);
    showClockState(*uhr, stunde, minute, sekunde);
    QCOMPARE(shown.count(), 1);
    const auto states = shown.first().first().value<LampStates>();
    QCOMPARE(::lampPicture(states), face(stunde, minute, sekunde));
    QCOMPARE(::lampPicture(states), lampPicture(*uhr));
    QVERIFY(uhr->Zustaende() == states);
}

void TestUhrModes::newLampColoursShowAtOnce_data()
{
    QTest::addColumn<bool>("timeShown");

    QTest::newRow("the form's lamps, all off") << false;
    QTest::newRow("13:47:08") << true;
}

// The lamps take other colours at once, and back, without a new time; the states stay.
void TestUhrModes::newLampColoursShowAtOnce()
{
    QFETCH(bool, timeShown);

    if (timeShown)
        showClockState(*uhr, 13, 47, 8);
    const QString shown = timeShown ? face(13, 47, 8) : face(0, 0, 1);
    QCOMPARE(uhr->Lampenfarben(), clockLampPalette);
    QSignalSpy told(uhr.get(), &TUhr::ZeitGezeigt);
    uhr->Lampenfarben(highContrastLampPalette);
    QCOMPARE(uhr->Lampenfarben(), highContrastLampPalette);
    const auto paintedIn = [&](const LampPalette &palette) {
        return ::lampPicture([&](int i) { return uhr->Lampen()[std::size_t(i)]->brushColor(); }, palette);
    };
    QCOMPARE(paintedIn(highContrastLampPalette), shown);
    QCOMPARE(paintedLampPicture(*uhr, highContrastLampPalette), shown);
    QCOMPARE(::lampPicture(uhr->Zustaende()), shown);
    uhr->Lampenfarben(clockLampPalette);
    QCOMPARE(paintedIn(clockLampPalette), shown);
    QCOMPARE(paintedLampPicture(*uhr), shown);
    QCOMPARE(told.count(), 0); // no new time
}

void TestUhrModes::inputRowInReadingOrder()
{
    QStringList names;
    for (const QWidget *control : uhr->Eingabezeile())
        names << control->objectName();
    QCOMPARE(names, QStringList({"PnHplus", "PnHminus", "EdH", "LbD", "EdM", "LbUhr", "PnMplus", "PnMminus", "BtAufforderung"}));
    QCOMPARE(uhr->Meldezeile()->objectName(), QStringLiteral("LbAufforderung"));
}

QTEST_MAIN(TestUhrModes)
#include "tst_uhrmodes.moc"
