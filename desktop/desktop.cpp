#include "desktop.h"

#include "clocksetwatch.h"
#include "cursorblinktimeout.h"
#include "focusintoview.h"
#include "iconpictures.h"
#include "menubarkeys.h"
#include "pixelicon.h"
#include "scrollkeys.h"
#include "serverlamppictures.h"
#include "stepkeys.h"
#include "uhr.h"

#include <QMenuBar>

namespace {

// The pictures drawn at build time, the drawing for every other size.
QIcon iconOfTheWindow()
{
    QList<QImage> bitmaps, renderings;
    for (const IconPicture &picture : iconPictures)
        (picture.drawn ? renderings : bitmaps)
            .append(QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.side, picture.side,
                           QImage::Format_ARGB32_Premultiplied));
    return desk::pixelIcon(QStringLiteral(":/kestaluhr.svg"), bitmaps, renderings);
}

} // namespace

void attachDesktop(TUhr &uhr)
{
    Q_INIT_RESOURCE(kestaluhr); // the window's icon, from the window's static library
    // Title bars and task bars show 16 to 32 pixels: there the icon is drawn pixel by
    // pixel in its 16 colours, at every other size and scale from the drawing.
    uhr.setWindowIcon(iconOfTheWindow());
    // F10 enters the menu bar, as Alt alone does; its commands run through the same guard.
    new desk::MenuBarKeys(uhr.menuBar());
    // Up and Down in an entry step it as its panels do.
    for (const TUhr::Einsteller &einsteller : uhr.Einstellbar())
        new desk::StepKeys(einsteller.Eingabe, einsteller.Plus, einsteller.Minus);
    // In a window smaller than its face the focused control is kept in view, and with
    // the focus on no control the keys scroll to the lamps out of view.
    new desk::FocusIntoView(uhr.Zifferblatt());
    new desk::ScrollKeys(uhr.Zifferblatt(), &uhr);
    // The example mode leaves the focus in an entry: its cursor blinks only while used.
    new desk::CursorBlinkTimeout(desk::CursorBlinkTimeout::desktopTimeout, &uhr);
    // The seconds lamp changes every second, the simulation's lamps five times a second:
    // on X11 the server shows each lamp's pictures, and the toolkit paints nothing for it.
    for (fw::Shape *lampe : uhr.Lampen())
        new desk::ServerLampPictures(lampe);
    // A set system clock is shown at once, not only at the live clock's next tick.
    fw::Timer *takt = uhr.Sekundentakt();
    QObject::connect(new desk::ClockSetWatch(takt), &desk::ClockSetWatch::clockSet, takt, &fw::Timer::clockWasSet);
}
