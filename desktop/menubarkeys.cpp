#include "menubarkeys.h"

#include "altkeycopies.h"
#include "qtworkaround.h"

#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>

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
        if (now == m_menuBar) {
            m_focusBefore = before;
            // Once QMenuBar has entered its keyboard mode, after the Alt that made it.
            QMetaObject::invokeMethod(this, &MenuBarKeys::highlight, Qt::QueuedConnection);
        } else if (before == m_menuBar) {
            showWhereItStands(nullptr);
        }
    });
    connect(m_menuBar, &QMenuBar::hovered, this, &MenuBarKeys::showWhereItStands);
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

QAction *MenuBarKeys::firstCommand() const
{
    const QList<QAction *> commands = m_menuBar->actions();
    const auto first = std::find_if(commands.begin(), commands.end(),
                                    [](const QAction *a) { return a->isVisible() && !a->isSeparator(); });
    return first == commands.end() ? nullptr : *first;
}

// QMenuBar offers its keyboard mode only to a lone Alt; F10 does what that mode does
// with the bar's public interface, and Left, Right, Enter and Space stay QMenuBar's.
void MenuBarKeys::enter()
{
    QAction *first = firstCommand();
    if (!first)
        return;
    m_menuBar->setFocus(Qt::MenuBarFocusReason);
    m_menuBar->setActiveAction(first);
}

// The keyboard mode that a lone Alt enters marks its command as current without
// drawing it so (Fusion draws a command highlighted only while it is "open"), and the
// commands that Left and Right walk to after it stay undrawn too. setActiveAction, as F10
// uses it, opens the command as well: from then on each command walked to is drawn.
void MenuBarKeys::highlight()
{
    if (!m_menuBar->hasFocus())
        return;
    QAction *at = m_menuBar->activeAction() ? m_menuBar->activeAction() : firstCommand();
    if (at)
        m_menuBar->setActiveAction(at);
    showWhereItStands(at);
}

// A command that does not fit on the bar is behind its "»" button, which QMenuBar
// leaves as it is when the keyboard walks there: it is shown pressed while it holds the
// command walked to.
void MenuBarKeys::showWhereItStands(QAction *command)
{
    auto *more = m_menuBar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    if (!more)
        return;
    const QRect place = command ? m_menuBar->actionGeometry(command) : QRect();
    const bool behind = command && m_menuBar->hasFocus() && more->isVisible()
                     && (place.isEmpty() || place.right() >= more->x());
    if (more->isDown() != behind)
        more->setDown(behind);
}

// The focus goes back first; then QMenuBar's own Escape drops the highlight and the
// keyboard mode that Alt started (setActiveAction(nullptr) would leave that mode on,
// and the next Alt alone would only end it).
void MenuBarKeys::leave()
{
    QWidget *back = m_focusBefore ? m_focusBefore.data() : m_menuBar->window();
    back->setFocus(Qt::MenuBarFocusReason);
    showWhereItStands(nullptr);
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
