#include "lampface.h"

namespace {

struct RowSpan {
    LampRow row;
    std::size_t first, count;
};

constexpr RowSpan rows[] = {
    {LampRow::Seconds, 0, 1},
    {LampRow::FiveHours, 1, 4},
    {LampRow::OneHour, 5, 4},
    {LampRow::FiveMinutes, 9, 11},
    {LampRow::OneMinute, 20, 4},
};

int litIn(const LampColours &colours, LampRow row)
{
    for (const RowSpan &span : rows) {
        if (span.row != row)
            continue;
        int lit = 0;
        for (std::size_t i = span.first; i < span.first + span.count; ++i)
            lit += colours[i] != clSilver;
        return lit;
    }
    return 0;
}

} // namespace

LampPlace lampPlace(std::size_t lamp)
{
    for (const RowSpan &span : rows)
        if (lamp < span.first + span.count)
            return {span.row, int(lamp - span.first) + 1};
    return {LampRow::OneMinute, 0};
}

ShownTime timeShown(const LampColours &colours)
{
    return {5 * litIn(colours, LampRow::FiveHours) + litIn(colours, LampRow::OneHour),
            5 * litIn(colours, LampRow::FiveMinutes) + litIn(colours, LampRow::OneMinute)};
}
