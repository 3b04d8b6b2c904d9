#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>

#include "uhr.h"

class AnnouncementAccessible;
class ClockFaceAccessible;

// What assistive technology learns of one clock window, kept in step with it by
// listening: the face and the notification (objects with no widget of their own),
// the time a listener is told, and the events that tell a screen reader of changes.
// The window sends it nothing but its signals. Everything a screen reader asks for is
// worked out from the window's state when it asks; events go out only while one listens:
// two for a new time, and while the simulation runs at most one pair in timeToldEvery.
class ClockAccessibility : public QObject
{
    Q_OBJECT

public:
    explicit ClockAccessibility(TUhr *uhr);
    ~ClockAccessibility() override;

    // The one attached to that window, or none.
    static ClockAccessibility *of(const TUhr *uhr);

    ClockFaceAccessible *face() const;
    AnnouncementAccessible *notification() const; // the latest

    // Earlier notifications outlive a newer one for a while, so that a screen reader
    // that gets to their events late still finds them, with their own text.
    static constexpr qsizetype notificationsKept = 16;

    // The time the face shows, as told ("13:17 Uhr"); empty from choosing the live clock
    // or the simulation until it first shows its own time, since the face still shows
    // an older one.
    QString timeTold() const;

    // Each pair of events costs the program a few milliseconds answering the screen
    // reader's questions; five new times a second would keep it busy.
    static constexpr int timeToldEvery = 2000; // milliseconds

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commandDone(TUhr::Befehl command);
    void faceShown(const LampColours &colours);
    void tellNewTime();
    void sayFirstTime();
    void resultShown(const QString &complaint);
    QString messageAndTime() const;
    void describeFocusStops();
    void announce(const QString &text);
    void presentFocus();

    TUhr *m_uhr;
    QAccessible::Id m_face;
    QList<QAccessible::Id> m_notifications; // oldest first
    QString m_faceTime;           // what the face showed at the last redraw
    bool m_timeUntold = false;    // the face's time changed since the screen reader was told
    QElapsedTimer m_sinceTold;
    QTimer m_tellLater;
    bool m_awaitingFirst = false; // a running mode is chosen and has not yet shown its time
    bool m_firstTimeToSay = false;
    std::optional<TUhr::Befehl> m_lastCommand;
};
