/*
 * Builds the text picture lamp by lamp in index order; the overload for LampColours only wraps its
 * values as a colour lookup.
 */
#include "lamppicture.h"

#include "lampface.h"

QString lampPicture(const std::function<QColor(int lamp)> &colourOfLamp)
{
    QString picture;
    for (int i = 0; i < int(lampCount); ++i) {
        // Lamp 0 also has position 1, but the picture must not begin with a blank.
        if (i > 0 && lampPlace(i).position == 1) // a new row
            picture += u' ';
        const QColor colour = colourOfLamp(i);
        picture += colour == QColor(192, 192, 192) ? u'.'
                 : colour == QColor(255, 255, 0)   ? u'Y'
                 : colour == QColor(255, 0, 0)     ? u'R'
                                                   : u'?';
    }
    return picture;
}

QString lampPicture(const LampColours &colours)
{
    return lampPicture([&](int i) {
        const LampColour c = colours[i];
        return QColor(c.red, c.green, c.blue);
    });
}
