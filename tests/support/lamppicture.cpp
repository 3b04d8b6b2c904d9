/*
 * Draws the lamps as text from either their colours or their states; both ways share one loop that
 * sets the blanks between rows and differ only in how a lamp gets its letter.
 */
#include "lamppicture.h"

#include "lampface.h"

namespace {

QChar stateLetter(LampState state)
{
    switch (state) {
    case LampState::Off:
        return u'.';
    case LampState::Lit:
        return u'Y';
    case LampState::LitQuarter:
        break;
    }
    return u'R';
}

QString picture(const std::function<QChar(int lamp)> &letterOfLamp)
{
    QString picture;
    for (int i = 0; i < int(lampCount); ++i) {
        // Position 1 begins a row; lamp 0 is left out so that the picture has no leading blank.
        if (i > 0 && lampPlace(i).position == 1) // a new row
            picture += u' ';
        picture += letterOfLamp(i);
    }
    return picture;
}

} // namespace

QString lampPicture(const std::function<QColor(int lamp)> &colourOfLamp, const LampPalette &palette)
{
    return picture([&](int i) {
        const QColor colour = colourOfLamp(i);
        // The match is exact, and the first state wins if a palette gives two the same colour.
        for (const LampState state : {LampState::Off, LampState::Lit, LampState::LitQuarter}) {
            if (colour == toQColor(palette.colourOf(state)))
                return stateLetter(state);
        }
        return QChar(u'?');
    });
}

QColor toQColor(LampColour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QString lampPicture(const LampStates &states)
{
    return picture([&](int i) { return stateLetter(states[std::size_t(i)]); });
}
