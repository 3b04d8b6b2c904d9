#pragma once

#include <QProxyStyle>

namespace fw {

// The application's style as it is, except that its standard icons are read only when
// one is shown. Qt's styles read their standard icons from image files as they are
// asked for them, and the menu bar asks for its overflow arrow when it is made: the
// first image read makes Qt look through and load every image format plugin, about a
// twentieth of what showing a window costs, for an arrow that shows only on a window
// too narrow for its menu. The icon shows the style's own pixels at every size.
class DeferredStandardIcons : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Makes the application's current style defer its standard icons. Call once the
// application object exists, before the first widget.
void deferStandardIcons();

} // namespace fw
