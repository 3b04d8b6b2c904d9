#pragma once

class QMenu;

namespace fw {

class Entry;

// The right button's menu of an entry: Qt's entry's commands, in its texts and the
// toolkit's translations of them, each enabled where it can act.
QMenu *standardEntryMenu(Entry *entry);

} // namespace fw
