/*
 * Keeps undo and redo steps as the differences between two database states. A recorded edit that
 * changed something joins the last undo step or becomes a new one, and either way empties the redo
 * stack. Popping moves a step to the opposite stack and returns a copy; no database is altered by
 * it.
 */
#include "EditHistory.h"

#include "platform/Clock.h"

namespace wl {

EditHistory::EditHistory(const Clock *clock)
    : m_clock(clock)
{
}

void EditHistory::record(const Database &before, const Database &after)
{
    DatabaseChange change = DatabaseChange::between(before, after);
    QSet<QString> keys = change.keys();
    if (keys.isEmpty()) {
        // An edit that changed nothing must leave the redo stack intact.
        return;
    }
    const QDateTime now = m_clock->now();
    if (!m_undoStack.isEmpty()) {
        Step &last = m_undoStack.last();
        // A clock set back gives a negative interval, which counts as close.
        if (last.keys == keys && last.time.msecsTo(now) < mergeMilliseconds) {
            last.change.absorb(change);
            // The interval restarts at each merge, so edits of the same records at 0, 1.5 and 3
            // seconds form one step.
            last.time = now;
            m_redoStack.clear();
            return;
        }
    }
    // With 100 steps held, the oldest goes first, so the append brings the count back to 100.
    if (m_undoStack.size() >= maximumSteps) {
        m_undoStack.removeFirst();
    }
    m_undoStack.append(Step{std::move(change), std::move(keys), now});
    m_redoStack.clear();
}

std::optional<EditHistory::Step> EditHistory::popUndo()
{
    if (m_undoStack.isEmpty()) {
        return std::nullopt;
    }
    Step step = m_undoStack.takeLast();
    m_redoStack.append(step);
    return step;
}

std::optional<EditHistory::Step> EditHistory::popRedo()
{
    if (m_redoStack.isEmpty()) {
        return std::nullopt;
    }
    Step step = m_redoStack.takeLast();
    m_undoStack.append(step);
    return step;
}

QSet<QString> EditHistory::changedKeys(const Database &before, const Database &after)
{
    return DatabaseChange::between(before, after).keys();
}

Database EditHistory::apply(const Database &current, const Database &from, const Database &to)
{
    return DatabaseChange::between(from, to).applied(current, ChangeDirection::Forward);
}

} // namespace wl
