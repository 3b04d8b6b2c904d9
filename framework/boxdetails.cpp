#include "boxdetails.h"

#include "detailsview.h"
#include "detailswrap.h"
#include "qtworkaround.h"
#include "readabledetails.h"

#include <QLayout>
#include <QMessageBox>
#include <QTextEdit>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "message box details laid out as one line as they are set");

namespace fw {

void giveDetails(QMessageBox &box, const QString &text)
{
    // QMessageBox::setDetailedText() puts the text through its text edit's cursor,
    // which lays all of it out as one line at once: for 10 M characters 60 ms and three
    // times the text's size. Its document takes the text without a layout.
    box.setDetailedText(QStringLiteral(" "));
    auto *qtDetails = box.findChild<QTextEdit *>();
    if (!qtDetails || !qtDetails->parentWidget()->layout()) {
        box.setDetailedText(text);
        return;
    }
    // Hidden, it and its viewport are still resized once before the box is first drawn
    // (grab() or render()), and a resize lays its document out: for a megabyte word,
    // breaking at words, for minutes. It never shows, so it needs no size; without
    // one, its document is never laid out.
    qtDetails->hide();
    qtDetails->setAttribute(Qt::WA_PendingResizeEvent, false);
    qtDetails->viewport()->setAttribute(Qt::WA_PendingResizeEvent, false);

    // Qt's text edit would lay out the whole text as the details open (seconds and
    // hundreds of megabytes for megabytes on one line); the view lays out what it shows.
    // Qt's own edit keeps a blank: its text would be one more copy of a text that may be
    // megabytes, for detailedText() and for the Ctrl+C of a whole box that Qt has only on
    // Windows.
    auto *details = new DetailsView(text, qtDetails->parentWidget());
    // Qt's box gives its text edit a fixed height, and the box its size by it.
    details->setMinimumSize(qtDetails->minimumSize());
    details->setMaximumSize(qtDetails->maximumSize());
    details->setSizePolicy(qtDetails->sizePolicy());
    delete qtDetails->parentWidget()->layout()->replaceWidget(qtDetails, details);
    QTextOption option = details->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    details->document()->setDefaultTextOption(option);
    details->setWordWrapMode(wordWrapFor(text));
    makeReadableByKeyboard(details);
    details->setAccessibleName(QStringLiteral("Details"));
}

} // namespace fw
