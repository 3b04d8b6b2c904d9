#include "formfonts.h"

#include <QFont>
#include <QWidget>

namespace fw {
namespace {

void applyPixelHeight(QWidget *widget)
{
    const QVariant height = widget->property("pixelHeight");
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(height.toInt());
    widget->setFont(font);
}

} // namespace

void applyFormFonts(QWidget *form)
{
    // Fontconfig would fall back to DejaVu Sans, far wider than the face the layout
    // was measured in: the menu's last command would overflow the bar.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
    applyPixelHeight(form);
    for (QWidget *child : form->findChildren<QWidget *>())
        applyPixelHeight(child);
}

} // namespace fw
