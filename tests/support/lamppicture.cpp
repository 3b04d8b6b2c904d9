#include "lamppicture.h"

QString lampPicture(const std::function<QColor(int lamp)> &colourOfLamp)
{
    QString picture;
    for (int i = 0; i < int(lampCount); ++i) {
        if (i == 1 || i == 5 || i == 9 || i == 20)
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
