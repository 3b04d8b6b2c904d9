/*
 * A single-shot timer runs out after a quiet spell and sets the application's cursor flash time to
 * 0; the event filter puts the saved time back at the next input.
 */
#include "cursorblinktimeout.h"

#include "qtworkaround.h"

#include <QApplication>
#include <QEvent>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "no cursor blink timeout");

namespace desk {

CursorBlinkTimeout::CursorBlinkTimeout(int milliseconds, QObject *parent)
    : QObject(parent)
    , m_flashTime(QApplication::cursorFlashTime())
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(milliseconds);
    connect(&m_quiet, &QTimer::timeout, this, &CursorBlinkTimeout::stopBlinking);
    m_quiet.start();
    qApp->installEventFilter(this);
}

CursorBlinkTimeout::~CursorBlinkTimeout()
{
    if (m_stopped)
        QApplication::setCursorFlashTime(m_flashTime);
}

// Qt's entries follow a new flash time at once: 0 stops their blink timers and leaves
// the cursor shown.
void CursorBlinkTimeout::stopBlinking()
{
    m_stopped = true;
    QApplication::setCursorFlashTime(0);
}

bool CursorBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        if (m_stopped) {
            m_stopped = false;
            QApplication::setCursorFlashTime(m_flashTime);
        }
        // Starting a running timer begins its interval anew, so each such input pushes the stop
        // back by the full time.
        m_quiet.start();
        break;
    default:
        break;
    }
    // The base filter returns false, so the input still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace desk
