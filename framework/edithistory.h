#pragma once

#include <QString>

#include <vector>

namespace fw {

// One change of an entry's text: at `position`, `removed` gave way to `inserted`.
struct TextChange {
    qsizetype position = 0;
    QString removed;
    QString inserted;
    // Taken back, removed text that was selected is selected again, the cursor at the
    // end it stood at.
    bool removedWasSelected = false;
    bool cursorWasAtStart = false;
};

// An entry's undo and redo steps. A step keeps only the text it changed, so a long
// paste costs one copy of itself, not one record per character. Typing goes into the
// step before it while it carries on where that step ended, and so does erasing key
// by key, so that one undo takes back what was typed since the cursor last moved.
class EditHistory
{
public:
    enum class Kind { Typing, ErasingBackwards, ErasingForwards, Other };

    void record(const TextChange &change, Kind kind);
    // The cursor moved or the text was replaced: the next change starts a step of its own.
    void endStep();
    void clear();

    bool canUndo() const;
    bool canRedo() const;
    // The step to take back or to do again, as it changed the text; the caller applies it.
    TextChange undo();
    TextChange redo();

private:
    bool mergedIntoLast(const TextChange &change, Kind kind);

    struct Step {
        TextChange change;
        Kind kind;
    };
    std::vector<Step> m_steps;
    std::size_t m_done = 0; // steps before this index are done, the rest undone
    bool m_lastOpen = false;
};

} // namespace fw
