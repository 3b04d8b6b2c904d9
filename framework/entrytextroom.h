#pragma once

#include <QObject>


namespace fw {

class Entry;

// An entry keeps the room for its text that Qt's own style leaves inside its frame:
// a style that pads entries more widely (Adwaita-HighContrast) would scroll the first
// digit of a two-digit entry out of its box. Where the style pads no more than Qt's
// own, nothing changes. Lives as long as the entry.
class EntryTextRoom : public QObject
{
    Q_OBJECT

public:
    explicit EntryTextRoom(Entry *entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    Entry *m_entry;
};

} // namespace fw
