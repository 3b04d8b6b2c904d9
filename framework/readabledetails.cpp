#include "readabledetails.h"

#include <QTextEdit>

namespace fw {

void makeReadableByKeyboard(QTextEdit *details)
{
    details->setFocusPolicy(Qt::StrongFocus);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab goes on to the buttons, as from any other read-only text.
    details->setTabChangesFocus(true);
}

} // namespace fw
