#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "uhr.h"

class AnnouncementAccessible;
class ClockFaceAccessible;

// What a screen reader is told of one clock window, and when: the one place that keeps
// what the listener has heard. It listens to the window's signals alone and keeps the
// objects that have no widget (the face, the notifications). Everything a screen reader
// asks for is worked out when it asks; events only tell it that something changed.
//
// The state below changes only on the window's signals (see each handler). Spoken are:
// the result of a click or a step (its complaint, if any, and the time); the mode and
// the first time of the live clock or the simulation just chosen (or chosen again); the prompt of the examples chosen
// again while the focus is in the row (a focus that enters the row hears it from the row
// itself). Steps that follow each other faster than a listener can hear are heard as
// the value where the user stopped.
class ClockAccessibility : public QObject
{
    Q_OBJECT

public:
    // What the face shows, as far as a listener is concerned. Transitions:
    //   BefehlAusgefuehrt(Uhrzeitholen):      LiveRuns stays (saying the mode and the time),
    //                                         any other -> LiveChosen
    //   BefehlAusgefuehrt(Simulation):        SimulationRuns stays (saying the mode and the
    //                                         time), any other -> SimulationChosen
    //   BefehlAusgefuehrt(Beispieleeingeben): -> Examples
    //   ZeitGezeigt:                          LiveChosen -> LiveRuns, SimulationChosen ->
    //                                         SimulationRuns, saying the mode and the first
    //                                         time shown (by the face's name, if the face
    //                                         has taken the focus from a control since)
    //   ErgebnisGezeigt:                      no change (its redraw came first)
    enum class State {
        Examples,         // at start and in the examples: the face shows what the user asked for
        LiveChosen,       // the live clock chosen, the face still shows an older time: no time is told
        SimulationChosen, // likewise, the simulation
        LiveRuns,         // the live clock shows its own times: told (seldom), not spoken
        SimulationRuns,   // likewise, the simulation
    };
    Q_ENUM(State)

    explicit ClockAccessibility(TUhr *uhr);
    ~ClockAccessibility() override;

    // The one attached to that window, or none.
    static ClockAccessibility *of(const TUhr *uhr);

    State state() const { return m_state; }
    ClockFaceAccessible *face() const;
    AnnouncementAccessible *notification() const; // the latest

    // Earlier notifications outlive a newer one for a while, so that a screen reader
    // that gets to their events late still finds them, with their own text.
    static constexpr qsizetype notificationsKept = 16;

    // The time the face shows, as told: in a running mode after the mode's name
    // ("Simulation, 13:17 Uhr"), in the examples alone ("13:17 Uhr"); empty while a
    // running mode is chosen and has not yet shown its own time.
    QString timeTold() const;
    // The input row's name: the message line's text and the time.
    QString rowSaid() const;
    // Whether the input row shows.
    bool rowShows() const;

    // While the simulation runs, each pair of events costs the program a few
    // milliseconds answering the screen reader's questions: five a second would keep
    // it busy.
    static constexpr int timeToldEvery = 2000; // milliseconds
    // Steps closer together than this are one utterance: the last. A held key repeats
    // every 40 ms; a listener needs about a second to hear one time.
    static constexpr int quietBeforeSaying = 250; // milliseconds
    // The two periods above for this window (milliseconds); tests shorten them so as
    // not to wait them out.
    void setQuietPeriods(int beforeSaying, int toldEvery);

    // For the update handler: an entry's own text events are held for one turn of the
    // event loop and dropped if the step that wrote the text is said instead (Orca would
    // speak a lone digit of the new value first), and a selection made as the focus
    // moves is heard with the focus; a menu item is told as focused only
    // while the menu bar has the keyboard. Returns whether it holds the event back.
    bool holdsBack(QAccessibleEvent *event, const std::function<void(QAccessibleEvent *)> &forward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commandDone(TUhr::Befehl command);
    void faceShown(const LampStates &states);
    void resultShown(const QString &complaint);
    void say(const QString &text);
    void sayWhatWaits();
    void announce(const QString &text);
    void tellTimeSoon();
    void tellTime();
    void presentFocus();
    void focusMoved(QWidget *old, QWidget *now);
    void tellFaceFocus();
    void releaseHeldText();

    TUhr *m_uhr;
    QAccessible::Id m_face;
    QList<QAccessible::Id> m_notifications; // oldest first
    State m_state = State::Examples;
    QString faceTime() const; // in words
    LampStates m_faceShows; // at the last redraw

    // What is to be said, the next time the listener can hear it.
    QString m_toSay;
    QTimer m_sayNext;  // at once, after the handler that asked has ended
    QTimer m_quietFor; // runs from each utterance asked for; what waits is said when it ends

    // What a screen reader that keeps the names it was told holds.
    QString m_faceTold;
    QString m_rowTold;
    QElapsedTimer m_sinceTold;
    int m_timeToldEvery = timeToldEvery;
    QTimer m_tellLater;

    QPointer<QObject> m_focusTold; // what a screen reader was last told has the focus (the window: the face)

    QList<std::function<void()>> m_heldText;
    QList<std::function<void()>> m_heldSelection; // dropped if the focus moves
    QTimer m_releaseText;
};
