/*
 * Puts lamp numbers, lamp states and times into German phrases; a lamp's row and position and the
 * time shown come from lampPlace() and timeShown().
 */
#include "spokenwords.h"

#include "lampface.h"

QString lampSaid(std::size_t lamp, LampState state)
{
    const LampPlace place = lampPlace(lamp);
    // Each name but the seconds lamp's keeps a %1 for the position, filled in at the end.
    const QString name = [&] {
        switch (place.row) {
        case LampRow::Seconds:
            return QStringLiteral("Sekundenlampe");
        case LampRow::FiveHours:
            return QStringLiteral("Fünf-Stunden-Lampe %1");
        case LampRow::OneHour:
            return QStringLiteral("Ein-Stunden-Lampe %1");
        case LampRow::FiveMinutes:
            return QStringLiteral("Fünf-Minuten-Lampe %1");
        case LampRow::OneMinute:
            break;
        }
        return QStringLiteral("Ein-Minuten-Lampe %1");
    }();
    // A state that is neither Off nor LitQuarter is spoken as yellow.
    const QString shown = state == LampState::Off        ? QStringLiteral("aus")
                        : state == LampState::LitQuarter ? QStringLiteral("leuchtet rot")
                                                         : QStringLiteral("leuchtet gelb");
    // The seconds lamp's name has no %1, and arg() would warn about the missing marker.
    return (place.row == LampRow::Seconds ? name : name.arg(place.position)) + QStringLiteral(", ") + shown;
}

QString timeSaid(const LampStates &states)
{
    const ShownTime shown = timeShown(states);
    // Minutes are padded to two digits, hours are not: 9 and 5 give "9:05 Uhr".
    return QStringLiteral("%1:%2 Uhr").arg(shown.hours).arg(shown.minutes, 2, 10, QChar(u'0'));
}

QString messageAndTime(const QString &message, const QString &time)
{
    return message.isEmpty() ? time : message + QStringLiteral(", ") + time;
}

QString liveClockSaid()
{
    return QStringLiteral("aktuelle Zeit");
}

QString simulationSaid()
{
    return QStringLiteral("Simulation");
}
