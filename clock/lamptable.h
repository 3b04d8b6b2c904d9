#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The face's rows, top to bottom.
enum class LampRow { Seconds, FiveHours, OneHour, FiveMinutes, OneMinute };

struct Lamp {
    std::string_view name; // the window's component that shows it
    LampRow row;
};

// Every lamp of the face in reading order: row by row from the top, left to right
// in each row. The window sets their colours in this order and a screen reader
// lists them in it.
inline constexpr std::array<Lamp, 24> lamps{{
    {"ShSek", LampRow::Seconds},
    {"ShH41", LampRow::FiveHours},
    {"ShH42", LampRow::FiveHours},
    {"ShH43", LampRow::FiveHours},
    {"ShH44", LampRow::FiveHours},
    {"ShH11", LampRow::OneHour},
    {"ShH12", LampRow::OneHour},
    {"ShH13", LampRow::OneHour},
    {"ShH14", LampRow::OneHour},
    {"ShM501", LampRow::FiveMinutes},
    {"ShM502", LampRow::FiveMinutes},
    {"ShM503", LampRow::FiveMinutes},
    {"ShM504", LampRow::FiveMinutes},
    {"ShM505", LampRow::FiveMinutes},
    {"ShM506", LampRow::FiveMinutes},
    {"ShM507", LampRow::FiveMinutes},
    {"ShM508", LampRow::FiveMinutes},
    {"ShM509", LampRow::FiveMinutes},
    {"ShM510", LampRow::FiveMinutes},
    {"ShM511", LampRow::FiveMinutes},
    {"ShM11", LampRow::OneMinute},
    {"ShM12", LampRow::OneMinute},
    {"ShM13", LampRow::OneMinute},
    {"ShM14", LampRow::OneMinute},
}};

inline constexpr std::size_t lampCount = lamps.size();

struct LampPlace {
    LampRow row;
    int position; // from 1, left to right
};

// Where each lamp stands, in reading order.
inline constexpr std::array<LampPlace, lampCount> lampPlaces = [] {
    std::array<LampPlace, lampCount> places{};
    for (std::size_t lamp = 0; lamp < lampCount; ++lamp) {
        int position = 1;
        for (std::size_t before = 0; before < lamp; ++before)
            position += lamps[before].row == lamps[lamp].row;
        places[lamp] = {lamps[lamp].row, position};
    }
    return places;
}();

constexpr LampPlace lampPlace(std::size_t lamp)
{
    return lampPlaces[lamp];
}
