#include "formfonts.h"

#include "entry.h"
#include "entrytextroom.h"

#include <QDynamicPropertyChangeEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>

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

bool showsText(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLabel *>(widget)
        || qobject_cast<const Entry *>(widget) || qobject_cast<const QMenuBar *>(widget);
}

// A control with a text draws it in the font its form names, whatever the platform
// theme: a theme may hand a class a font of its own (qt6ct gives a push button and a
// label its fonts), which a control takes over every property its parent's font does
// not name. So the control's font names all of them: the form's family, the control's
// pixel height (else the form's) and its own weight (else a normal one).
void holdFormFont(const QWidget *form, QWidget *control)
{
    const QVariant height = control->property(pixelHeight);
    const QFont own = control->font();
    QFont font(form->font().families());
    font.setPixelSize(height.isValid() ? height.toInt() : form->property(pixelHeight).toInt());
    font.setWeight(own.resolveMask() & QFont::WeightResolved ? own.weight() : QFont::Normal);
    font.setResolveMask(QFont::AllPropertiesResolved);
    control->setFont(font);
}

// A family this computer lacks, named by its installed stand-in: the face Qt's
// substitution would pick, without first asking fontconfig in vain for the missing
// one, a search that grows with every font installed (a sixth of the start-up on a
// desktop's few hundred fonts).
void nameInstalledFamily(QWidget *form)
{
    const QStringList installed = QFontDatabase::families();
    // As the font database spells it: substitutes are kept in lower case.
    const auto installedName = [&](const QString &family) {
        const auto found = std::find_if(installed.begin(), installed.end(), [&](const QString &name) {
            return name.compare(family, Qt::CaseInsensitive) == 0;
        });
        return found == installed.end() ? QString() : *found;
    };
    QFont font = form->font();
    QStringList families = font.families();
    for (QString &family : families) {
        if (!installedName(family).isEmpty())
            continue;
        for (const QString &standIn : QFont::substitutes(family)) {
            if (const QString name = installedName(standIn); !name.isEmpty()) {
                family = name;
                break;
            }
        }
    }
    font.setFamilies(families);
    form->setFont(font);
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
            nameInstalledFamily(m_form);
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
    for (QWidget *child : form->findChildren<QWidget *>()) {
        if (auto *entry = qobject_cast<Entry *>(child)) {
            new EntryTextRoom(entry);
        }
        if (showsText(child))
            holdFormFont(form, child);
        else
            applyPixelHeight(child);
    }
}

} // namespace fw
