#include "menubarkeys.h"

#include "altkeycopies.h"
#include "qtworkaround.h"

#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "F10 does not enter the menu bar");

namespace desk {

MenuBarKeys::MenuBarKeys(QMenuBar *menuBar)
    : QObject(menuBar)
    , m_menuBar(menuBar)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), menuBar->window());
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &MenuBarKeys::toggle);
    m_menuBar->installEventFilter(this);
    // Alt alone stays QMenuBar's, and it must see each Alt once.
    new AltKeyCopies(this);
    // QMenuBar gives the focus back itself only to a control it found focused when Alt
    // entered; this remembers it for any way in, and for no control.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
        if (now == m_menuBar)
            m_focusBefore = before;
    });
    // A command run from the bar first gives the focus back, then runs: the bar's own
    // signal comes before the command's handlers, connected after the bar was filled.
    connect(m_menuBar, &QMenuBar::triggered, this, [this] {
        if (m_menuBar->hasFocus())
            leave();
    });
}

void MenuBarKeys::toggle()
{
    if (m_menuBar->hasFocus())
        leave();
    else
        enter();
}

// QMenuBar offers its keyboard mode only to a lone Alt; F10 does what that mode does
// with the bar's public interface, and Left, Right, Enter and Space stay QMenuBar's.
void MenuBarKeys::enter()
{
    const QList<QAction *> commands = m_menuBar->actions();
    const auto first = std::find_if(commands.begin(), commands.end(),
                                    [](const QAction *a) { return a->isVisible() && !a->isSeparator(); });
    if (first == commands.end())
        return;
    m_menuBar->setFocus(Qt::MenuBarFocusReason);
    m_menuBar->setActiveAction(*first);
}

// The focus goes back first; then QMenuBar's own Escape drops the highlight and the
// keyboard mode that Alt started (setActiveAction(nullptr) would leave that mode on,
// and the next Alt alone would only end it).
void MenuBarKeys::leave()
{
    QWidget *back = m_focusBefore ? m_focusBefore.data() : m_menuBar->window();
    back->setFocus(Qt::MenuBarFocusReason);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(m_menuBar, &escape);
}

bool MenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menuBar && m_menuBar->hasFocus() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        leave();
        return true;
    }
    return false;
}

} // namespace desk
