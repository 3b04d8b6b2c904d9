#include "entrytextroom.h"

#include "entry.h"

#include <QEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <algorithm>
#include <memory>

namespace fw {
namespace {

// Qt's own style, which the form's entries were laid out in.
QStyle *ownStyle()
{
    static const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion.get();
}

// Where a style puts an entry's text, as the entry asks it.
QRect textRect(const QStyle *style, const Entry *entry)
{
    QStyleOptionFrame option;
    option.initFrom(entry);
    option.rect = entry->rect();
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, entry);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return style->subElementRect(QStyle::SE_LineEditContents, &option, entry);
}

} // namespace

EntryTextRoom::EntryTextRoom(Entry *entry)
    : QObject(entry)
    , m_entry(entry)
{
    entry->installEventFilter(this);
    fit();
}

bool EntryTextRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry && (event->type() == QEvent::StyleChange || event->type() == QEvent::Resize))
        fit();
    return QObject::eventFilter(watched, event);
}

// Negative text margins give back, left and right, what the style pads beyond Qt's own.
void EntryTextRoom::fit()
{
    const QStyle *style = m_entry->style();
    const QRect own = textRect(ownStyle(), m_entry);
    const QRect styled = textRect(style, m_entry);
    const QMargins margins(std::min(0, own.left() - styled.left()), 0, std::min(0, styled.right() - own.right()), 0);
    if (m_entry->textMargins() != margins)
        m_entry->setTextMargins(margins);
}

} // namespace fw
