#include "prebuiltoverflowarrow.h"

#include "overflowarrowpictures.h"
#include "qtworkaround.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>
#include <typeinfo>

// Qt 6.4's common style reads the arrow from its image files whatever the icon theme;
// a later Qt may take it from the theme, or draw other pictures (tst_prebuiltoverflowarrow
// compares them with Qt's own).
QT_WORKAROUND_CHECKED_UP_TO(6, 4, "the overflow arrow read from image files at start-up");

namespace desk {

PrebuiltOverflowArrow::PrebuiltOverflowArrow(QStyle *style)
    : QProxyStyle(style)
{
    setObjectName(style->objectName());
}

QIcon PrebuiltOverflowArrow::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                          const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The direction as Qt's common style takes it: the option's, else the application's.
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QIcon arrow;
    for (const OverflowArrowPicture &picture : overflowArrowPictures) {
        if (picture.direction == direction)
            arrow.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.width,
                                                      picture.height, picture.format)),
                            picture.mode, picture.state);
    }
    return arrow;
}

void usePrebuiltOverflowArrow()
{
    QStyle *style = QApplication::style();
    // Exactly Qt's own style, not one derived from it, which may give an arrow of its own.
    const auto isQtsOwn = [style](const QString &name) {
        const std::unique_ptr<QStyle> own(QStyleFactory::create(name));
        return own && typeid(*own) == typeid(*style);
    };
    if (isQtsOwn(QStringLiteral("Fusion")) || isQtsOwn(QStringLiteral("Windows")))
        QApplication::setStyle(new PrebuiltOverflowArrow(style));
}

} // namespace desk
