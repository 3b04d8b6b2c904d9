#pragma once

#include <QString>

class QMessageBox;

namespace fw {

// Gives the box the whole text as its details: Qt's own (its detailedText(), its
// Ctrl+C of the whole box, the button that shows them) and, in the place of Qt's text
// edit, a DetailsView to read and copy them, reading left to right, named "Details",
// reachable and readable by keyboard.
void giveDetails(QMessageBox &box, const QString &text);

} // namespace fw
