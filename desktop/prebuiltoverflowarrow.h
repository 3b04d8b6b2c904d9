#pragma once

#include <QProxyStyle>

namespace desk {

// The application's style, with the menu bar's overflow arrow ("»") given from pixels
// drawn at build time (overflowarrowpictures.h) instead of Qt's image files. The menu
// bar asks its style for the arrow as it is made, and the first image file read makes
// Qt look through and load every image format plugin: about a twentieth of the start-up,
// for an arrow that shows only in a window too narrow for its menu. The pictures are Qt's
// own, in the same kind of icon, so that the arrow shows at every size, pressed or
// disabled, as Qt draws it.
class PrebuiltOverflowArrow : public QProxyStyle
{
    Q_OBJECT

public:
    explicit PrebuiltOverflowArrow(QStyle *style);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Puts PrebuiltOverflowArrow in front of the application's style where that style gives
// exactly Qt's own arrow: Qt's Fusion and Windows styles, which take it from their common
// base. Any other style (a desktop's, or one a platform theme wraps) keeps its own arrow.
// Call once the application object exists, before the first widget.
void usePrebuiltOverflowArrow();

} // namespace desk
