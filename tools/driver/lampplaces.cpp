#include "lampplaces.h"

#include "lamptable.h"

namespace {

// The centre of a lamp's box, from the face's layout.
QPoint centreOf(LampPlace place)
{
    const int fourLampLeft[] = {40, 104, 176, 240}; // boxes 57x41, gaps 7, 15 and 7
    const int k = place.position - 1;
    switch (place.row) {
    case LampRow::Seconds:
        return {164, 36}; // the box is 136,8 57x57
    case LampRow::FiveHours:
        return {fourLampLeft[k] + 28, 72 + 20};
    case LampRow::OneHour:
        return {fourLampLeft[k] + 28, 120 + 20};
    case LampRow::FiveMinutes:
        return {40 + 24 * k + 8, 168 + 20}; // boxes 17x41 in steps of 24
    case LampRow::OneMinute:
        break;
    }
    return {fourLampLeft[k] + 28, 216 + 20};
}

} // namespace

const QList<QPoint> &lampCentres()
{
    static const QList<QPoint> centres = [] {
        QList<QPoint> list;
        for (const LampPlace &place : lampPlaces)
            list.append(centreOf(place));
        return list;
    }();
    return centres;
}
