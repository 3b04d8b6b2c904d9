/*
 * Keeps edits as steps in one vector and moves an index through it: undo and redo leave the vector
 * alone, so a step can go back and forth until record() cuts off the undone ones. Neither checks
 * its bounds, so the caller must ask canUndo() or canRedo() first.
 */
#include "edithistory.h"

namespace fw {

bool EditHistory::mergedIntoLast(const TextChange &change, Kind kind)
{
    if (!m_lastOpen || m_done == 0 || kind == Kind::Other)
        return false;
    Step &last = m_steps[m_done - 1];
    if (last.kind != kind)
        return false;
    TextChange &into = last.change;
    switch (kind) {
    case Kind::Typing:
        if (!change.removed.isEmpty() || change.position != into.position + into.inserted.size())
            return false;
        into.inserted += change.inserted;
        return true;
    case Kind::ErasingBackwards:
        // Backspace eats towards the start, so the new stretch must end where the step begins:
        // after "c" went at 2, "b" going at 1 fits, as 1 + 1 is 2, and the step becomes "bc" at 1.
        if (!change.inserted.isEmpty() || change.position + change.removed.size() != into.position)
            return false;
        into.position = change.position;
        into.removed.prepend(change.removed);
        return true;
    case Kind::ErasingForwards:
        if (!change.inserted.isEmpty() || change.position != into.position)
            return false;
        into.removed += change.removed;
        return true;
    case Kind::Other:
        break;
    }
    return false;
}

void EditHistory::record(const TextChange &change, Kind kind)
{
    m_steps.resize(m_done); // a new change drops what was undone
    if (!mergedIntoLast(change, kind)) {
        m_steps.push_back({change, kind});
        ++m_done;
    }
    m_lastOpen = kind != Kind::Other;
}

void EditHistory::endStep()
{
    m_lastOpen = false;
}

void EditHistory::clear()
{
    m_steps.clear();
    m_done = 0;
    m_lastOpen = false;
}

bool EditHistory::canUndo() const
{
    return m_done > 0;
}

bool EditHistory::canRedo() const
{
    return m_done < m_steps.size();
}

TextChange EditHistory::undo()
{
    m_lastOpen = false;
    return m_steps[--m_done].change;
}

TextChange EditHistory::redo()
{
    m_lastOpen = false;
    return m_steps[m_done++].change;
}

} // namespace fw
