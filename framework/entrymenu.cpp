/*
 * Builds an entry's context menu from the entry's state at the moment of the call. Commands go
 * through one local helper that sets text, name, icon and enabled state and connects the action. A
 * read-only entry gets only Copy and Select All. Nothing updates the states afterwards, so a menu
 * kept for a later showing would be out of date.
 */
#include "entrymenu.h"

#include "entry.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>

namespace fw {
namespace {

// Qt's entry's own text for a command, from the toolkit's translations, with its key.
QString commandText(const char *text, QKeySequence::StandardKey key)
{
    // Context and text, ampersand included, are the lookup key: a changed text finds no
    // translation and comes back as it is.
    QString shown = QCoreApplication::translate("QLineEdit", text);
    // QMenu draws what follows a tab as the shortcut; UnknownKey, as for Delete, adds none.
    if (key != QKeySequence::UnknownKey && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return shown;
}

} // namespace

QMenu *standardEntryMenu(Entry *entry)
{
    // The entry owns the menu, so the pointer the commands capture does not outlive it.
    auto *menu = new QMenu(entry);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [menu](const char *text, QKeySequence::StandardKey key, const char *name, bool enabled,
                            auto command) {
        QAction *action = menu->addAction(commandText(text, key));
        action->setObjectName(QString::fromLatin1(name));
        // The desktop's icon for the command, where its theme has one, as on Qt's own menu.
        if (const QIcon icon = QIcon::fromTheme(action->objectName()); !icon.isNull())
            action->setIcon(icon);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, command);
    };
    const bool editable = !entry->isReadOnly();
    const bool selected = entry->hasSelectedText();
    if (editable) {
        add("&Undo", QKeySequence::Undo, "edit-undo", entry->isUndoAvailable(), [entry] { entry->undo(); });
        add("&Redo", QKeySequence::Redo, "edit-redo", entry->isRedoAvailable(), [entry] { entry->redo(); });
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, "edit-cut", selected, [entry] { entry->cut(); });
    }
    add("&Copy", QKeySequence::Copy, "edit-copy", selected, [entry] { entry->copy(); });
    if (editable) {
        // Whether there is text to paste, without fetching what may be megabytes of it.
        const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
        add("&Paste", QKeySequence::Paste, "edit-paste", clipboard && clipboard->hasText(), [entry] { entry->paste(); });
        add("Delete", QKeySequence::UnknownKey, "edit-delete", selected, [entry] { entry->insert(QString()); });
    }
    menu->addSeparator();
    // With five characters, a selection from 0 to 5 disables Select All and one from 0 to 4 does
    // not; an empty text is tested separately.
    const bool allSelected = entry->selectionStart() == 0 && entry->selectionEnd() == entry->text().size();
    add("Select All", QKeySequence::SelectAll, "edit-select-all", !entry->text().isEmpty() && !allSelected,
        [entry] { entry->selectAll(); });
    return menu;
}

} // namespace fw
