#pragma once

#include <QString>

namespace fw {

// The program file's name without its folder, cut at its first ".", every letter
// after the first in lower case. It captions the error box; the window's own
// caption does not.
QString applicationTitle(const QString &programFile);
QString applicationTitle();

// A message whose last character's code is above "." (46) gets a full stop.
QString withFullStop(const QString &message);

// The standard error box: application title, error icon, one OK button, modal.
// The message is shown as plain text, never interpreted as markup.
void showErrorBox(const QString &message);

} // namespace fw
