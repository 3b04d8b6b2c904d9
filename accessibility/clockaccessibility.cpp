#include "clockaccessibility.h"

#include "accessibletext.h"
#include "announcementaccessible.h"
#include "clockfaceaccessible.h"
#include "facereading.h"
#include "telling.h"
#include "uhr.h"
#include "visiblestate.h"

#include <QApplication>
#include <QLabel>

namespace {

// Nothing is built for assistive technology while none listens.
void tell(QObject *object, QAccessible::Event change)
{
    if (screenReaderListens())
        tellScreenReader(QAccessible::queryAccessibleInterface(object), change);
}

} // namespace

ClockAccessibility::ClockAccessibility(TUhr *uhr)
    : QObject(uhr)
    , m_uhr(uhr)
    , m_face(QAccessible::registerAccessibleInterface(new ClockFaceAccessible(uhr)))
    , m_notifications{QAccessible::registerAccessibleInterface(new AnnouncementAccessible(uhr, QString()))}
    , m_faceTime(timeSaidOfFace(*uhr))
{
    m_tellLater.setSingleShot(true);
    connect(&m_tellLater, &QTimer::timeout, this, &ClockAccessibility::tellNewTime);
    connect(uhr, &TUhr::ZeitGezeigt, this, &ClockAccessibility::faceShown);
    connect(uhr, &TUhr::ErgebnisGezeigt, this, &ClockAccessibility::resultShown);
    connect(uhr, &TUhr::BefehlAusgefuehrt, this, &ClockAccessibility::commandDone);
    const QWidgetList rowAndMessage = uhr->Eingabezeile() << uhr->Meldezeile();
    for (QWidget *control : rowAndMessage)
        control->installEventFilter(this);
}

// The face and the notification belong to no widget of their own, so the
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
    return m_awaitingFirst ? QString() : m_faceTime;
}

// A new time: the face's name and the window's description change with it, and the
// live clock or the simulation just chosen says its first time once.
void ClockAccessibility::faceShown(const LampColours &colours)
{
    const QString time = timeAccessibleDescription(timeShown(colours));
    m_timeUntold = m_timeUntold || time != m_faceTime;
    m_faceTime = time;
    if (m_awaitingFirst) {
        m_awaitingFirst = false;
        m_timeUntold = true;
        // Said once the redraw's event is handled, unless it was a click's, whose
        // result is said instead (a mode whose timer was refused leaves the row usable).
        m_firstTimeToSay = true;
        QMetaObject::invokeMethod(this, &ClockAccessibility::sayFirstTime, Qt::QueuedConnection);
    }
    describeFocusStops();
    if (!m_timeUntold || m_tellLater.isActive())
        return;
    if (const qint64 since = m_sinceTold.isValid() ? m_sinceTold.elapsed() : timeToldEvery; since < timeToldEvery)
        m_tellLater.start(int(timeToldEvery - since));
    else
        tellNewTime();
}

void ClockAccessibility::sayFirstTime()
{
    if (m_firstTimeToSay)
        announce(m_faceTime);
    m_firstTimeToSay = false;
}

// What the face shows is always worked out when asked; the events only tell a screen
// reader that keeps what it was told to ask again.
void ClockAccessibility::tellNewTime()
{
    m_timeUntold = false;
    m_sinceTold.start();
    tellScreenReader(face(), QAccessible::NameChanged);
    tell(m_uhr, QAccessible::DescriptionChanged);
}

// The button or a stepper: the complaint this click raised, if any, then the time.
void ClockAccessibility::resultShown(const QString &complaint)
{
    m_firstTimeToSay = false;
    describeFocusStops();
    announce(complaint.isEmpty() ? m_faceTime : complaint + QStringLiteral(", ") + m_faceTime);
}

// The live clock and the simulation are heard once, with the first time they show:
// chosen again while they run they show their own time already. A simulation chosen
// in the input row is heard with the window, which takes the focus at its first tick.
// After a command the menu is closed, but a screen reader still stands on its item
// unless the focus moved: it is told where the focus is, once the window has placed
// it. Landing in the row, the listener hears the prompt with the entry; a listener
// already in the row, whose focus does not move, hears it on its own.
void ClockAccessibility::commandDone(TUhr::Befehl command)
{
    const QWidget *focus = m_uhr->focusWidget();
    const bool focusInRow = focus && focus != m_uhr && focus->isVisible();
    const bool running = command == TUhr::Befehl::Uhrzeitholen || (command == TUhr::Befehl::Simulation && !focusInRow);
    m_awaitingFirst = running && (m_awaitingFirst || command != m_lastCommand);
    m_lastCommand = command;
    if (m_awaitingFirst)
        tell(m_uhr, QAccessible::DescriptionChanged);
    describeFocusStops();
    if (command == TUhr::Befehl::Beispieleeingeben && focusInRow)
        announce(messageAndTime());
    QMetaObject::invokeMethod(this, &ClockAccessibility::presentFocus, Qt::QueuedConnection);
}

void ClockAccessibility::presentFocus()
{
    if (!m_uhr->isVisible() || QApplication::activeWindow() != m_uhr)
        return;
    QWidget *focus = m_uhr->focusWidget();
    tell(focus ? focus : m_uhr, QAccessible::Focus);
}

// A new notification, the window's from now on: a screen reader is told that it
// appeared, and speaks it as it shows.
void ClockAccessibility::announce(const QString &text)
{
    auto *notification = new AnnouncementAccessible(m_uhr, text);
    m_notifications.append(QAccessible::registerAccessibleInterface(notification));
    while (m_notifications.size() > notificationsKept)
        QAccessible::deleteAccessibleInterface(m_notifications.takeFirst());
    tellScreenReader(notification, QAccessible::ObjectCreated);
    tellScreenReader(notification, QAccessible::ObjectShow);
}

// The message line's text while it shows one, then the time shown.
QString ClockAccessibility::messageAndTime() const
{
    const QLabel *line = m_uhr->Meldezeile();
    const bool message = !line->isHidden() && !line->text().isEmpty();
    return message ? line->text() + QStringLiteral(", ") + m_faceTime : m_faceTime;
}

// Where the keyboard lands in the input row, where-am-I tells what the message line
// says and the time shown.
void ClockAccessibility::describeFocusStops()
{
    const QString description = messageAndTime();
    for (QWidget *control : m_uhr->Eingabezeile()) {
        if (control->focusPolicy() & Qt::TabFocus && !control->isHidden() && control->accessibleDescription() != description)
            control->setAccessibleDescription(description);
    }
}

bool ClockAccessibility::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        tellVisibleChanged(watched, event->type() == QEvent::ShowToParent);
    return QObject::eventFilter(watched, event);
}
