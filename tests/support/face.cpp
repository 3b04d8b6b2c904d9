#include "face.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace {

// One row of count lamps whose first lit ones are on; the lamps at the places in red
// (counted from 1) light red, the others yellow.
QString row(int lit, int count, std::initializer_list<int> red = {})
{
    QString lamps;
    for (int place = 1; place <= count; ++place)
        lamps += place > lit ? u'.' : std::find(red.begin(), red.end(), place) != red.end() ? u'R' : u'Y';
    return lamps;
}

} // namespace

QString face(int stunde, int minute, int sekunde)
{
    return QStringList{row(sekunde % 2 == 0 ? 1 : 0, 1), row(stunde / 5, 4), row(stunde % 5, 4),
                       row(minute / 5, 11, {3, 6, 9}), row(minute % 5, 4)}
        .join(u' ');
}
