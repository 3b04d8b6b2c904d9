#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace fw {

// The program file's name without its folder, cut at its first ".", every letter
// after the first in lower case. It captions the error box; the window's own
// caption does not.
QString applicationTitle(const QString &programFile);
QString applicationTitle();

// A message whose last character's code is above "." (46) gets a full stop.
QString withFullStop(QString message);

// The text as the error box shows it on a screen with that available area: whole if
// it fits, else shortened in the middle so that the box stays on the screen.
QString shortenedToFit(const QString &text, const QRect &available, const QFontMetrics &metrics);

// The standard error box: application title, error icon, one OK button, modal to the
// main window. The message is shown as plain text, never interpreted as markup, reading
// left to right; a message too long for the screen is shortened in the middle and
// given whole in the box's details.
void showErrorBox(QString message);

} // namespace fw
