#pragma once

#include "displayblocks.h"

#include <QPlainTextEdit>

namespace fw {

// A long text, read only, to be read and copied: shown in blocks of bounded length
// (DisplayBlocks), of which the view lays out only those on screen, so that even
// megabytes on one line show at once and cost little more than the text itself. What
// is copied is the text's own, exactly, wherever the view cut it.
class DetailsView : public QPlainTextEdit
{
    Q_OBJECT

public:
    // Longer lines are shown in blocks of this many characters at most: a block lays
    // out in about a millisecond, even breaking at words only.
    static constexpr qsizetype blockLength = 4096;

    explicit DetailsView(const QString &text, QWidget *parent = nullptr, qsizetype maxBlockLength = blockLength);

    // The whole text, as it was given.
    const QString &text() const { return m_blocks.text(); }
    // The text's own characters between two positions of the view.
    QString textBetween(int from, int to) const;

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    qsizetype textPosition(int position) const;

    DisplayBlocks m_blocks;
};

} // namespace fw
