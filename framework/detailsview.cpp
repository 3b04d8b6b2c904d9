#include "detailsview.h"

#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>

namespace fw {

namespace {

// The text in a document of its own, one block for each of the display blocks. The
// document takes the whole text in one piece (its lines become blocks just as the
// display blocks' lines do), and then a block break at each cut: no second copy of
// the text is made, nor is the document grown piece by piece. It has no layout yet,
// so nothing is laid out on the way.
QTextDocument *documentOf(const QString &text, const DisplayBlocks &blocks, QObject *parent)
{
    auto *document = new QTextDocument(parent);
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    document->setPlainText(text);
    int position = 0;
    for (qsizetype i = 0; i < blocks.count(); ++i) {
        position += int(blocks.block(i).size());
        if (blocks.cutInsideALine(i)) {
            cursor.setPosition(position);
            cursor.insertBlock();
        }
        ++position;
    }
    cursor.endEditBlock();
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    return document;
}

} // namespace

DetailsView::DetailsView(const QString &text, QWidget *parent, qsizetype maxBlockLength)
    : QPlainTextEdit(parent)
    , m_blocks(text, maxBlockLength)
{
    setReadOnly(true);
    QTextDocument *document = documentOf(text, m_blocks, this);
    Q_ASSERT(document->blockCount() == m_blocks.count());
    setDocument(document);
}

qsizetype DetailsView::textPosition(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    return m_blocks.textPosition(block.blockNumber(), position - block.position());
}

QString DetailsView::textBetween(int from, int to) const
{
    const qsizetype start = textPosition(std::min(from, to));
    return m_blocks.text().mid(start, textPosition(std::max(from, to)) - start);
}

QMimeData *DetailsView::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

} // namespace fw
