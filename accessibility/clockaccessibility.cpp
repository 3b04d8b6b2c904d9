#include "clockaccessibility.h"

#include "accessibility.h"
#include "clockaccessibles.h"
#include "namechange.h"
#include "spokenwords.h"
#include "visiblestate.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include <utility>

ClockAccessibility::ClockAccessibility(TUhr *uhr)
    : QObject(uhr)
    , m_uhr(uhr)
    , m_face(QAccessible::registerAccessibleInterface(new ClockFaceAccessible(uhr)))
    , m_notifications{QAccessible::registerAccessibleInterface(new AnnouncementAccessible(uhr, QString()))}
    , m_faceShows(uhr->Zustaende())
    , m_faceTold(faceTime())
{
    m_sayNext.setSingleShot(true);
    m_sayNext.setInterval(0);
    m_quietFor.setSingleShot(true);
    m_quietFor.setInterval(quietBeforeSaying);
    m_tellLater.setSingleShot(true);
    m_releaseText.setSingleShot(true);
    m_releaseText.setInterval(0);
    connect(&m_sayNext, &QTimer::timeout, this, &ClockAccessibility::sayWhatWaits);
    connect(&m_quietFor, &QTimer::timeout, this, &ClockAccessibility::sayWhatWaits);
    connect(&m_tellLater, &QTimer::timeout, this, &ClockAccessibility::tellTime);
    connect(&m_releaseText, &QTimer::timeout, this, &ClockAccessibility::releaseHeldText);
    connect(uhr, &TUhr::ZeitGezeigt, this, &ClockAccessibility::faceShown);
    connect(uhr, &TUhr::ErgebnisGezeigt, this, &ClockAccessibility::resultShown);
    connect(uhr, &TUhr::BefehlAusgefuehrt, this, &ClockAccessibility::commandDone);
    const QWidgetList rowAndMessage = uhr->Eingabezeile() << uhr->Meldezeile();
    for (QWidget *control : rowAndMessage)
        control->installEventFilter(this);
    uhr->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &ClockAccessibility::focusMoved);
}

// The face and the notifications belong to no widget of their own, so the
// accessibility cache would keep them forever: they go with the window.
ClockAccessibility::~ClockAccessibility()
{
    QAccessible::deleteAccessibleInterface(m_face);
    for (QAccessible::Id notification : std::as_const(m_notifications))
        QAccessible::deleteAccessibleInterface(notification);
}

ClockAccessibility *ClockAccessibility::of(const TUhr *uhr)
{
    return uhr ? uhr->findChild<ClockAccessibility *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ClockFaceAccessible *ClockAccessibility::face() const
{
    return static_cast<ClockFaceAccessible *>(QAccessible::accessibleInterface(m_face));
}

AnnouncementAccessible *ClockAccessibility::notification() const
{
    return static_cast<AnnouncementAccessible *>(QAccessible::accessibleInterface(m_notifications.last()));
}

QString ClockAccessibility::timeTold() const
{
    switch (m_state) {
    case State::LiveChosen:
    case State::SimulationChosen:
        break;
    case State::Examples:
        return faceTime();
    case State::LiveRuns:
        return messageAndTime(liveClockSaid(), faceTime());
    case State::SimulationRuns:
        return messageAndTime(simulationSaid(), faceTime());
    }
    return QString();
}

QString ClockAccessibility::faceTime() const
{
    return timeSaid(m_faceShows);
}

QString ClockAccessibility::rowSaid() const
{
    const QLabel *line = m_uhr->Meldezeile();
    return messageAndTime(line->isHidden() ? QString() : line->text(), faceTime());
}

bool ClockAccessibility::rowShows() const
{
    return !m_uhr->Eingabezeile().constLast()->isHidden();
}

// What the listener hears of a command names the mode that runs after it: the live
// clock and the simulation with their first own time ("Simulation, 0:01 Uhr"), chosen
// again while they run with the time they show. The examples chosen again with the focus
// in the row say their prompt, which a focus that moves into the row hears from the
// row's name. After any command the menu is closed, but a screen reader still stands on
// its item unless the focus moved: it is told where the focus is, once the window has
// placed it.
void ClockAccessibility::commandDone(TUhr::Befehl command)
{
    const QWidget *focus = m_uhr->focusWidget();
    const bool focusInRow = focus && focus != m_uhr && focus->isVisible();
    const State before = m_state;
    switch (command) {
    case TUhr::Befehl::Uhrzeitholen:
    case TUhr::Befehl::Simulation: {
        const bool live = command == TUhr::Befehl::Uhrzeitholen;
        const State runs = live ? State::LiveRuns : State::SimulationRuns;
        if (m_state == runs) {
            say(timeTold());
        } else {
            m_state = live ? State::LiveChosen : State::SimulationChosen;
        }
        break;
    }
    case TUhr::Befehl::Beispieleeingeben:
        m_state = State::Examples;
        if (focusInRow)
            say(rowSaid());
        break;
    case TUhr::Befehl::Programmbeenden:
        break;
    }
    if (before != m_state) {
        m_faceTold.clear(); // the face's name names the mode
        if (timeTold().isEmpty())
            tellScreenReader(face(), QAccessible::NameChanged);
    }
    tellTimeSoon();
    QMetaObject::invokeMethod(this, &ClockAccessibility::presentFocus, Qt::QueuedConnection);
}

// A new time on the face. A running mode just chosen says its first one (unless it is
// a click's, whose result is said instead: the click's handler asks for it before the
// first is said). A running clock that said the time at every full hour would do it
// here, as one condition in the running states: timeShown(states).minutes == 0.
// The words of the time are put together only when a listener asks for them or is
// told: with no screen reader listening, a tick of the live clock costs nothing here.
void ClockAccessibility::faceShown(const LampStates &states)
{
    m_faceShows = states;
    switch (m_state) {
    case State::LiveChosen:
    case State::SimulationChosen:
        m_state = m_state == State::LiveChosen ? State::LiveRuns : State::SimulationRuns;
        m_faceTold.clear(); // the face's name names the mode again
        // The face that has just taken the focus from a control (the simulation's
        // first tick hides the row) is heard by its name, which names the mode and
        // the time: the same said again would be heard twice.
        if (faceHasFocus(*m_uhr) && m_focusTold != m_uhr)
            tellFaceFocus();
        else
            say(timeTold());
        break;
    case State::Examples:
    case State::LiveRuns:
    case State::SimulationRuns:
        break;
    }
    if (screenReaderListens())
        tellTimeSoon();
}

// The button or a stepper: the complaint this click raised, if any, then the time.
void ClockAccessibility::resultShown(const QString &complaint)
{
    m_heldText.clear(); // the entry's new text is heard in the result
    say(messageAndTime(complaint, faceTime()));
}

void ClockAccessibility::setQuietPeriods(int beforeSaying, int toldEvery)
{
    m_quietFor.setInterval(beforeSaying);
    m_timeToldEvery = toldEvery;
}

// Said at once, once the handler that asked has ended, unless something was said less
// than quietBeforeSaying ago: then it waits until no more is asked for that long, and
// only the last text asked for is said.
void ClockAccessibility::say(const QString &text)
{
    m_toSay = text;
    if (!m_quietFor.isActive())
        m_sayNext.start();
    m_quietFor.start();
}

void ClockAccessibility::sayWhatWaits()
{
    if (m_toSay.isEmpty())
        return;
    announce(std::exchange(m_toSay, QString()));
    tellTime();
}

// A new notification, the window's from now on: a screen reader is told that it shows,
// and speaks it. One event: Orca reads the notification it is told of, and a window
// that kept asking for its children at every step would keep it busy.
void ClockAccessibility::announce(const QString &text)
{
    auto *notification = new AnnouncementAccessible(m_uhr, text);
    m_notifications.append(QAccessible::registerAccessibleInterface(notification));
    while (m_notifications.size() > notificationsKept)
        QAccessible::deleteAccessibleInterface(m_notifications.takeFirst());
    tellScreenReader(notification, QAccessible::ObjectShow);
}

void ClockAccessibility::tellTimeSoon()
{
    if (m_tellLater.isActive())
        return;
    if (const qint64 since = m_sinceTold.isValid() ? m_sinceTold.elapsed() : m_timeToldEvery; since < m_timeToldEvery)
        m_tellLater.start(int(m_timeToldEvery - since));
    else
        tellTime();
}

// What the face shows is always worked out when asked; the events only tell a screen
// reader that keeps what it was told to ask again. While the row shows, where-am-I
// hears the time from the row's name; else from the face's.
void ClockAccessibility::tellTime()
{
    if (rowShows()) {
        if (const QString said = rowSaid(); said != m_rowTold) {
            m_rowTold = said;
            m_sinceTold.start();
            tellScreenReader(QAccessible::queryAccessibleInterface(rowHolder(*m_uhr)), QAccessible::NameChanged);
        }
        return;
    }
    m_rowTold.clear();
    if (const QString told = timeTold(); told != m_faceTold && !told.isEmpty()) {
        m_faceTold = told;
        m_sinceTold.start();
        tellScreenReader(face(), QAccessible::NameChanged);
    }
}

// Where the focus is, unless the screen reader knows it already: a control, or the face
// while no control has it. A face that takes the focus as a running mode is chosen
// waits for the mode's first time, so that it is heard with it, not with the time
// the face showed before.
void ClockAccessibility::presentFocus()
{
    if (!m_uhr->isVisible() || QApplication::activeWindow() != m_uhr)
        return;
    if (faceHasFocus(*m_uhr)) {
        if (m_focusTold != m_uhr && m_state != State::LiveChosen && m_state != State::SimulationChosen)
            tellFaceFocus();
        return;
    }
    QWidget *focus = m_uhr->focusWidget();
    if (focus != m_focusTold) // else Qt has told it already
        tellScreenReader(QAccessible::queryAccessibleInterface(focus), QAccessible::Focus);
}

// The face takes the focus that Qt gives the window: it is told once the handler that
// moved the focus has ended, and the command it ran is known. A control that takes the
// focus from it is told by Qt.
void ClockAccessibility::focusMoved(QWidget *, QWidget *now)
{
    if (!now || now->window() != m_uhr)
        return;
    if (now == m_uhr)
        QMetaObject::invokeMethod(this, &ClockAccessibility::presentFocus, Qt::QueuedConnection);
    else if (m_focusTold == m_uhr)
        m_focusTold.clear();
}

// The face has the focus that Qt gives the window (m_focusTold stands for it). Its new
// name goes first, with its words: a screen reader that fell behind a burst of commands
// and dropped the control's focus events as outdated still stands on the face, takes its
// focus for no news, and speaks the new name of what it stands on instead; one that
// stands on the control ignores the name and speaks the face as it takes the focus.
void ClockAccessibility::tellFaceFocus()
{
    tellTime();
    tellNameChanged(face());
    m_focusTold = m_uhr;
    tellScreenReader(face(), QAccessible::Focus);
}

namespace {

// The same event again, made from what Qt's carried: that one is gone by then.
template<typename TextEvent, typename... Carried>
std::function<void()> remade(const QPointer<QObject> &entry, const std::function<void(QAccessibleEvent *)> &forward,
                             Carried... carried)
{
    return [=] {
        if (!entry)
            return;
        TextEvent again(entry, carried...);
        forward(&again);
    };
}

} // namespace

bool ClockAccessibility::holdsBack(QAccessibleEvent *event, const std::function<void(QAccessibleEvent *)> &forward)
{
    QObject *object = event->object();
    if (event->type() == QAccessible::Focus) {
        // Qt tells of a menu command's item as focused whenever the command runs, an
        // Alt+letter too, though the keyboard stays where it was: the screen reader
        // would walk to the item and back at every chord, and fall seconds behind a
        // quick typist. The items are heard while the bar has the keyboard.
        const auto *bar = qobject_cast<QMenuBar *>(object);
        if (bar && !bar->hasFocus())
            return true;
        // An entry that the Tab key enters selects its text before Qt tells of the
        // focus, and one that the focus leaves drops its selection: a screen reader
        // would say the selection, then the entry, then the selection again, or "Text
        // unselected" of an entry left. Told of the focus, it says the selection with
        // the entry that has it.
        m_heldSelection.clear();
        // The face has the focus Qt gives the window (see focusMoved).
        if (object == m_uhr)
            return true;
        m_focusTold = object;
        return false;
    }
    if (!object || !m_uhr->Eingabezeile().contains(object))
        return false;
    const QPointer<QObject> entry(object);
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        m_heldText << remade<QAccessibleTextInsertEvent>(entry, forward, inserted->changePosition(),
                                                         inserted->textInserted());
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        m_heldText << remade<QAccessibleTextRemoveEvent>(entry, forward, removed->changePosition(),
                                                         removed->textRemoved());
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        m_heldText << remade<QAccessibleTextUpdateEvent>(entry, forward, updated->changePosition(),
                                                         updated->textRemoved(), updated->textInserted());
        break;
    }
    case QAccessible::TextCaretMoved:
        m_heldText << remade<QAccessibleTextCursorEvent>(
            entry, forward, static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition());
        break;
    case QAccessible::TextSelectionChanged: {
        const auto *selected = static_cast<QAccessibleTextSelectionEvent *>(event);
        m_heldSelection << remade<QAccessibleTextSelectionEvent>(entry, forward, selected->selectionStart(),
                                                                 selected->selectionEnd());
        break;
    }
    default:
        return false;
    }
    m_releaseText.start();
    return true;
}

void ClockAccessibility::releaseHeldText()
{
    const auto held = std::exchange(m_heldText, {});
    for (const auto &replay : held)
        replay();
    const auto selections = std::exchange(m_heldSelection, {});
    for (const auto &replay : selections)
        replay();
}

// Qt tells of each control as it shows or hides, but not of the row, which only seems
// to: the form's client area that holds it stays. The row goes with its last control.
//
// A window activated with no control focused (at start, or the face's focus when the
// user comes back from another window) tells no focus of its own: the face's is told
// once Qt has placed the focus. One the window loses is told again when it comes back.
bool ClockAccessibility::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_uhr) {
        if (event->type() == QEvent::WindowActivate)
            QMetaObject::invokeMethod(this, &ClockAccessibility::presentFocus, Qt::QueuedConnection);
        else if (event->type() == QEvent::WindowDeactivate)
            m_focusTold.clear();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        const bool shows = event->type() == QEvent::ShowToParent;
        tellVisibleChanged(watched, shows);
        if (watched == m_uhr->Eingabezeile().constLast()) {
            QWidget *row = rowHolder(*m_uhr);
            tellScreenReader(QAccessible::queryAccessibleInterface(row),
                             shows ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            tellVisibleChanged(row, shows);
        }
    }
    return QObject::eventFilter(watched, event);
}
