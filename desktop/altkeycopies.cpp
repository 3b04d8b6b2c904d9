#include "altkeycopies.h"

#include "qtworkaround.h"

#include <QCoreApplication>
#include <QKeyEvent>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "key copies from the AT-SPI bridge");

namespace desk {

AltKeyCopies::AltKeyCopies(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

// A copy goes to the window's QWindow and is not spontaneous; a real key is, and a key
// sent to a widget (as a test sends it) goes to the widget.
bool AltKeyCopies::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || event->spontaneous()
        || !watched->isWindowType())
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Alt || key == Qt::Key_Meta;
}

} // namespace desk
