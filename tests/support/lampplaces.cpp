#include "lampplaces.h"

const QList<QPoint> &lampCentres()
{
    static const QList<QPoint> centres = [] {
        QList<QPoint> list{{164, 36}}; // the seconds lamp's box is 136,8 57x57
        for (int top : {72, 120})      // the hour rows: boxes 57x41, gaps 7, 15 and 7
            for (int left : {40, 104, 176, 240})
                list.append({left + 28, top + 20});
        for (int k = 0; k < 11; ++k) // the 5-minute row: boxes 17x41 in steps of 24
            list.append({40 + 24 * k + 8, 188});
        for (int left : {40, 104, 176, 240})
            list.append({left + 28, 236});
        return list;
    }();
    return centres;
}
