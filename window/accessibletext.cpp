/*
 * Builds the German phrases a screen reader speaks for a lamp and for the time, such as
 * "Fünf-Minuten-Lampe 3, leuchtet rot".
 */
#include "accessibletext.h"

QString lampAccessibleName(std::size_t lamp, LampColour colour)
{
    const LampPlace place = lampPlace(lamp);
    QString name;
    switch (place.row) {
    case LampRow::Seconds:
        name = QStringLiteral("Sekundenlampe");
        break;
    case LampRow::FiveHours:
        name = QStringLiteral("Fünf-Stunden-Lampe %1").arg(place.position);
        break;
    case LampRow::OneHour:
        name = QStringLiteral("Ein-Stunden-Lampe %1").arg(place.position);
        break;
    case LampRow::FiveMinutes:
        name = QStringLiteral("Fünf-Minuten-Lampe %1").arg(place.position);
        break;
    case LampRow::OneMinute:
        name = QStringLiteral("Ein-Minuten-Lampe %1").arg(place.position);
        break;
    }
    // Whatever is neither silver nor red is spoken as yellow, so a further lamp colour would need
    // its own case here.
    const QString state = colour == clSilver ? QStringLiteral("aus")
                        : colour == clRed    ? QStringLiteral("leuchtet rot")
                                             : QStringLiteral("leuchtet gelb");
    return name + QStringLiteral(", ") + state;
}

QString timeAccessibleDescription(ShownTime shown)
{
    // Only the minutes are padded to two digits: 9 and 5 give "9:05 Uhr".
    return QStringLiteral("%1:%2 Uhr").arg(shown.hours).arg(shown.minutes, 2, 10, QChar(u'0'));
}
