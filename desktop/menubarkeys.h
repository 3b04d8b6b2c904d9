#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenuBar;
class QWidget;

namespace desk {

// F10 enters the menu bar on its first command, as Alt pressed and released alone does,
// and either way the command reached is drawn highlighted, a command behind the bar's
// "»" by that button shown pressed:
// Left and Right walk the commands (QMenuBar's own keys), Enter or Space runs the one
// reached, Escape or F10 again leaves, and the focus goes back where it was before the
// bar was entered, or to the window if it was on no control. Lives as long as the menu bar.
class MenuBarKeys : public QObject
{
    Q_OBJECT

public:
    explicit MenuBarKeys(QMenuBar *menuBar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggle();
    void enter();
    void leave();
    void highlight();
    void showWhereItStands(QAction *command);
    QAction *firstCommand() const;

    QMenuBar *m_menuBar;
    // Where the focus was when the bar took it, by F10 or by Alt; null if on no control.
    QPointer<QWidget> m_focusBefore;
};

} // namespace desk
