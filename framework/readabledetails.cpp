#include "readabledetails.h"

#include "qtworkaround.h"

#include <QPlainTextEdit>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "message box details out of the focus chain");

namespace fw {

void makeReadableByKeyboard(QPlainTextEdit *details)
{
    details->setFocusPolicy(Qt::StrongFocus);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab goes on to the buttons, as from any other read-only text.
    details->setTabChangesFocus(true);
}

} // namespace fw
