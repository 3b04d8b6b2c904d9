/*
 * Works out each lamp's box from its row and position in lampPlaces, then each centre from its
 * box; both lists are built on first use and keep the table's order.
 */
#include "lampplaces.h"

#include "lamptable.h"

namespace {

QRect boxOf(LampPlace place)
{
    const int fourLampLeft[] = {40, 104, 176, 240}; // boxes 57x41, gaps 7, 15 and 7
    const int k = place.position - 1;
    switch (place.row) {
    case LampRow::Seconds:
        return {136, 8, 57, 57}; // the circle's box
    case LampRow::FiveHours:
        return {fourLampLeft[k], 72, 57, 41};
    case LampRow::OneHour:
        return {fourLampLeft[k], 120, 57, 41};
    case LampRow::FiveMinutes:
        // Position 11 gives k = 10 and left 280, so its right edge is 297, as for the last
        // four-lamp box (240 + 57).
        return {40 + 24 * k, 168, 17, 41}; // in steps of 24
    case LampRow::OneMinute:
        break;
    }
    return {fourLampLeft[k], 216, 57, 41};
}

} // namespace

const QList<QRect> &lampBoxes()
{
    static const QList<QRect> boxes = [] {
        QList<QRect> list;
        for (const LampPlace &place : lampPlaces)
            list.append(boxOf(place));
        return list;
    }();
    return boxes;
}

const QList<QPoint> &lampCentres()
{
    static const QList<QPoint> centres = [] {
        QList<QPoint> list;
        // The box at 40,72 of 57x41 has its centre at 68,92.
        for (const QRect &box : lampBoxes())
            list.append(box.center());
        return list;
    }();
    return centres;
}
