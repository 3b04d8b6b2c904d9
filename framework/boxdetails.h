#pragma once

#include <QString>

class QMessageBox;

namespace fw {

// Gives the box the whole text as its details: Qt's button that shows them and, in the
// place of Qt's text edit, a DetailsView to read and copy them, reading left to right,
// named "Details", reachable and readable by keyboard. Qt's own detailedText() is a
// blank then; the view's text() is the whole text.
void giveDetails(QMessageBox &box, const QString &text);

} // namespace fw
