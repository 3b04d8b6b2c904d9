#pragma once

#include <QObject>
#include <QPalette>

class TUhr;

namespace desk {

class ContrastPreference;

// The clock as the desktop's contrast preference asks: under high contrast its lamps
// in their high-contrast colours, and the menu, the entries, the labels and any error
// box in black on white. It switches both ways whenever the preference changes; when
// nobody asks, it touches nothing. Lives as long as the window.
class HighContrastLook : public QObject
{
    Q_OBJECT

public:
    explicit HighContrastLook(TUhr *uhr);

    // Black text and frames on white, the selection white on black.
    static QPalette controlsPalette();

private:
    void show(bool high);

    TUhr *m_uhr;
    ContrastPreference *m_preference;
    QPalette m_ownPalette; // the toolkit's, to go back to
    bool m_shown = false;
};

} // namespace desk
