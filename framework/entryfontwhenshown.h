#pragma once

#include <QObject>

class QLineEdit;

namespace fw {

// An entry lays its text out anew at every change of its font, shown or not, and the
// first text laid out in a font loads that font (the entries' 19 px: a thirtieth of the
// start-up), though the form's entries are hidden at start. So a hidden entry takes a
// new font into its text when it shows: until then its font() is the new one and its
// text keeps the layout it had, which nothing shows. Lives as long as the entry.
class EntryFontWhenShown : public QObject
{
    Q_OBJECT

public:
    explicit EntryFontWhenShown(QLineEdit *entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_entry;
    bool m_held = false;
};

} // namespace fw
