/*
 * Switches the whole application between its ordinary palette and a black-on-white one, and the
 * clock's lamps with it. The constructor applies high contrast at once if the preference already
 * asks for it; later changes arrive by signal. Both ways lead through show(), which acts only on a
 * real change and keeps the palette to go back to.
 */
#include "highcontrastlook.h"

#include "contrastpreference.h"
#include "uhr.h"

#include <QApplication>

namespace desk {

HighContrastLook::HighContrastLook(TUhr *uhr)
    : QObject(uhr)
    , m_uhr(uhr)
    , m_preference(new ContrastPreference(this))
{
    connect(m_preference, &ContrastPreference::changed, this, &HighContrastLook::show);
    if (m_preference->high())
        show(true);
}

QPalette HighContrastLook::controlsPalette()
{
    const QColor black(Qt::black), white(Qt::white), grey(96, 96, 96); // grey: 6:1 on white, for what is disabled
    QPalette palette(black, white, white, black, black, black, white);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                            QPalette::Light, QPalette::Midlight, QPalette::ToolTipBase, QPalette::HighlightedText})
        palette.setColor(role, white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                            QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::Highlight, QPalette::ToolTipText})
        palette.setColor(role, black);
    palette.setColor(QPalette::Link, QColor(0, 0, 170));
    palette.setColor(QPalette::PlaceholderText, grey);
    // After the loops above, since setColor without a group writes every group and would turn the
    // disabled grey black again.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}

void HighContrastLook::show(bool high)
{
    // A second show(true) would otherwise save the high-contrast palette as the one to go back to.
    if (high == m_shown)
        return;
    // Read at each switch, before setPalette replaces it, so that the way back leads to the
    // palette last in force.
    if (high)
        m_ownPalette = QApplication::palette();
    m_shown = high;
    // Every window and control, the error boxes still to come too, takes the palette.
    QApplication::setPalette(high ? controlsPalette() : m_ownPalette);
    m_uhr->Lampenfarben(high ? highContrastLampPalette : clockLampPalette);
}

} // namespace desk
