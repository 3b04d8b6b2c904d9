/*
 * Records a modal message box from within the call that opens it. A timer polls while the trigger
 * runs, and its first tick to find a box takes down the contents, then opens the details if there
 * is a button for them. That tick also presses OK, unless a closing condition was given; then
 * later ticks test it and press OK. If no box is found, the record comes back with seen still
 * false.
 */
#include "messageboxwatcher.h"

#include "detailsview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QAbstractButton *detailsButton(QMessageBox *box)
{
    // Whatever visible button is not OK counts as the details button, so this suits boxes with no
    // other standard button.
    for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
        if (button != box->button(QMessageBox::Ok) && button->isVisible())
            return button;
    return nullptr;
}

} // namespace

SeenMessageBox runAndDismissMessageBox(const std::function<void()> &trigger, const std::function<bool()> &closeWhen)
{
    SeenMessageBox seen;
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer open;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The stopwatch is valid only when closeWhen was given, so an empty function is never
        // called here.
        if (box && seen.seen && open.isValid() && (closeWhen() || open.hasExpired(5000))) {
            open.invalidate();
            box->button(QMessageBox::Ok)->click();
        }
        if (!box || seen.seen)
            return;
        // Set before events are processed below, so a tick arriving there does not record the box
        // twice.
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.textFormat = box->textFormat();
        seen.modal = box->isModal();
        // The details as the box shows them: its view's, Qt's own holds only a blank.
        const auto *details = box->findChild<fw::DetailsView *>();
        seen.detailedText = details ? details->text() : box->detailedText();
        seen.wholeText = seen.detailedText.isEmpty() ? seen.text : seen.detailedText;
        seen.parent = box->parentWidget();
        seen.modality = box->windowModality();
        seen.available = box->screen()->availableGeometry();
        seen.frame = box->frameGeometry();
        seen.okButton = onScreen(box->button(QMessageBox::Ok));
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            seen.shownText = label->text() + (label->textFormat() == Qt::PlainText ? QString() : QStringLiteral(" [rich]"));
            // A label that wraps needs a height that depends on its present width, so its plain
            // size hint would not do.
            const QSize needed = label->hasHeightForWidth()
                ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                : label->sizeHint();
            seen.labelShowsAll = label->width() >= needed.width() && label->height() >= needed.height();
            seen.label = label->grab().toImage();
        }
        // Comes after the other measurements, so that frame holds the box without details;
        // processing events lets the new size take effect before it is read.
        if (QAbstractButton *details = detailsButton(box)) {
            details->click();
            QApplication::processEvents();
            seen.frameWithDetails = box->frameGeometry();
        }
        if (closeWhen)
            open.start();
        else
            box->button(QMessageBox::Ok)->click();
    });
    // Must start before the trigger, which does not return while a modal box it runs is open.
    poll.start();
    trigger();
    return seen;
}
