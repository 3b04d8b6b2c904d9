/*
 * Answers assistive technology's questions about a button from the live widget, so no copy of its
 * caption or state can go stale. What is specific to buttons is worked out here and the rest goes
 * to QAccessibleWidget. The actions offered and the actions carried out depend on the same enabled
 * check.
 */
#include "buttonaccessible.h"

#include "messagelabel.h"
#include "qtworkaround.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "a Press on a button merges with the presses of the next 100 ms");

ButtonAccessible::ButtonAccessible(QAbstractButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QAbstractButton *ButtonAccessible::button() const
{
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    return static_cast<QAbstractButton *>(widget());
}

// Named by its accessible name, else by its caption without the mnemonic's marks.
QString ButtonAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name: {
        if (const QString name = button()->accessibleName(); !name.isEmpty())
            return name;
        QString caption = button()->text();
        // Searching on from i + 1 skips the character that moved into the gap, so the second mark
        // of a pair survives: "A && &B" becomes "A & &B", then "A & B".
        for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i < caption.size(); i = caption.indexOf(u'&', i + 1))
            caption.remove(i, 1); // "&&" leaves one "&"
        return caption;
    }
    case QAccessible::Accelerator:
        return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    // Only a QPushButton can be a default button; other kinds keep the base's value.
    if (const auto *push = qobject_cast<const QPushButton *>(button()))
        state.defaultButton = push->isDefault();
    return state;
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names;
    // A checkable button offers toggle instead of press, though doAction takes either name for the
    // same click.
    if (button()->isEnabled())
        names << (button()->isCheckable() ? toggleAction() : pressAction());
    return names << QAccessibleWidget::actionNames();
}

// The click is queued, not made at once: the caller, which waits for the answer, is
// answered before the click's handler runs (and maybe opens an error box).
void ButtonAccessible::doAction(const QString &actionName)
{
    // Refuses the base's actions too, such as setting the focus. A button disabled after this
    // check is still covered, as click() does nothing on a disabled one.
    if (!button()->isEnabled())
        return;
    if (actionName == pressAction() || actionName == toggleAction())
        QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    // Without a shortcut the base answers, rather than a list holding one empty string.
    if ((actionName == pressAction() || actionName == toggleAction()) && !button()->shortcut().isEmpty())
        return {button()->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

// A message box's OK button is labelled by the box's message (see MessageLabelAccessible).
QList<QPair<QAccessibleInterface *, QAccessible::Relation>> ButtonAccessible::relations(
    QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // match is a set of flags, so the label is looked up only if Label is among those asked for.
    if (match & QAccessible::Label)
        if (QLabel *message = messageLabelling(button()))
            related.append({QAccessible::queryAccessibleInterface(message), QAccessible::Label});
    return related;
}
