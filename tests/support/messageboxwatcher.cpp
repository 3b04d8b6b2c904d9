#include "messageboxwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

SeenMessageBox runAndDismissMessageBox(const std::function<void()> &trigger)
{
    SeenMessageBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen.seen)
            return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.textFormat = box->textFormat();
        seen.modal = box->isModal();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            seen.shownText = label->text() + (label->textFormat() == Qt::PlainText ? QString() : QStringLiteral(" [rich]"));
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    trigger();
    return seen;
}
