#include "deferredstandardicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <optional>

namespace fw {
namespace {

// Asks the style for the icon at its first use, for the widget it was asked for.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : m_style(const_cast<QStyle *>(style)) // QPointer holds no const object
        , m_which(which)
        , m_widget(const_cast<QWidget *>(widget))
        , m_forWidget(widget != nullptr)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString iconName() override { return icon().name(); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!m_icon) {
            const QStyle *style = m_style ? m_style.data() : QApplication::style();
            // A widget gone since is not asked about: the style's icon for no widget.
            m_icon = style->standardIcon(m_which, nullptr, m_forWidget ? m_widget.data() : nullptr);
        }
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    bool m_forWidget;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon DeferredStandardIcons::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                          const QWidget *widget) const
{
    // An option describes a state of the moment, which a later reading would not see.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, widget));
}

void deferStandardIcons()
{
    QApplication::setStyle(new DeferredStandardIcons(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace fw
