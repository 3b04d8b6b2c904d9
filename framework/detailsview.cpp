#include "detailsview.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace fw {

DetailsView::DetailsView(const QString &text, QWidget *parent, qsizetype maxBlockLength)
    : QPlainTextEdit(parent)
    , m_text(text)
    , m_blocks(text, maxBlockLength)
{
    setReadOnly(true);
    QTextDocument *document = this->document();
    document->setUndoRedoEnabled(false);
    // Block by block: the text itself may hold characters the document would take
    // for line ends of its own ("\r\n" as two), and no display copy of the whole
    // text is made.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < m_blocks.count(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(m_blocks.block(i).toString());
    }
    cursor.endEditBlock();
    setTextCursor(QTextCursor(document));
}

qsizetype DetailsView::textPosition(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    return m_blocks.textPosition(block.blockNumber(), position - block.position());
}

QString DetailsView::textBetween(int from, int to) const
{
    const qsizetype start = textPosition(std::min(from, to));
    return m_text.mid(start, textPosition(std::max(from, to)) - start);
}

QMimeData *DetailsView::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

} // namespace fw
