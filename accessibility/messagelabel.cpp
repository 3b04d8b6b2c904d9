/*
 * Ties a message box's text to its OK button from both ends: relations() leads from the label to
 * the button, messageLabelling() from the button to the label. Both ends know the label by the
 * same object name.
 */
#include "messagelabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

namespace {

const QString messageName = QStringLiteral("qt_msgbox_label");

} // namespace

MessageLabelAccessible::MessageLabelAccessible(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QLabel *MessageLabelAccessible::label() const
{
    return static_cast<QLabel *>(widget());
}

QString MessageLabelAccessible::text(QAccessible::Text kind) const
{
    // An accessible name set on the label takes precedence over its visible text.
    if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(kind);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> MessageLabelAccessible::relations(
    QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    const auto *box = qobject_cast<const QMessageBox *>(label()->window());
    // Labelled means that the returned object is labelled by this one. A box without an OK button
    // adds no relation.
    if ((match & QAccessible::Labelled) && box && box->button(QMessageBox::Ok))
        related.append({QAccessible::queryAccessibleInterface(box->button(QMessageBox::Ok)), QAccessible::Labelled});
    return related;
}

bool isBoxMessage(const QObject *object)
{
    return object && object->objectName() == messageName && qobject_cast<const QLabel *>(object)
        && qobject_cast<const QMessageBox *>(object->parent());
}

QLabel *messageLabelling(const QAbstractButton *button)
{
    auto *box = qobject_cast<QMessageBox *>(button->window());
    if (!box || box->button(QMessageBox::Ok) != button)
        return nullptr;
    // Direct children only, to match isBoxMessage(), which wants the box as the label's immediate
    // parent.
    return box->findChild<QLabel *>(messageName, Qt::FindDirectChildrenOnly);
}
