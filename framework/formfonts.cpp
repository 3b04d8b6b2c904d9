#include "formfonts.h"

#include <QDynamicPropertyChangeEvent>
#include <QFont>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

namespace fw {
namespace {

const char pixelHeight[] = "pixelHeight";

void applyPixelHeight(QWidget *widget)
{
    const QVariant height = widget->property(pixelHeight);
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(height.toInt());
    widget->setFont(font);
}

// An entry lays its text out in the application's font once before it takes its
// form's, and each font laid out costs a twentieth of the start-up, though nothing
// shows this one. So from the moment the form has its font until its description is
// built, the form's font stands in for the application's.
class FormFontStandIn : public QObject
{
public:
    explicit FormFontStandIn(QWidget *form)
        : m_form(form)
        , m_applicationFont(QGuiApplication::font())
    {
        form->installEventFilter(this);
    }

    ~FormFontStandIn() override
    {
        m_form->removeEventFilter(this);
        if (m_standing)
            QGuiApplication::setFont(m_applicationFont);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_form && event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == pixelHeight) {
            applyPixelHeight(m_form);
            QGuiApplication::setFont(m_form->font()); // not QApplication's: that drops the toolkit's fonts per class
            m_standing = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_form;
    QFont m_applicationFont;
    bool m_standing = false;
};

} // namespace

void setUpWithFormFonts(QWidget *form, const std::function<void()> &setupUi)
{
    // Fontconfig would fall back to DejaVu Sans, far wider than the face the layout
    // was measured in: the menu's last command would overflow the bar.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
    {
        FormFontStandIn standIn(form);
        setupUi();
    }
    applyPixelHeight(form);
    for (QWidget *child : form->findChildren<QWidget *>())
        applyPixelHeight(child);
}

} // namespace fw
