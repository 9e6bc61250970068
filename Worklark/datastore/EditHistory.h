#pragma once

#include "DatabaseChange.h"

#include <QDateTime>
#include <QList>
#include <QSet>

#include <optional>

namespace wl {

class Clock;

// The undo and redo stacks of the whole database. A step keeps what one edit
// changed, record by record, so that undoing it leaves every other record (a
// session the tracker extended since, say) as it is now.
class EditHistory
{
public:
    struct Step
    {
        DatabaseChange change;
        QSet<QString> keys; // never empty
        QDateTime time;     // when recorded, or last extended by a merged edit
    };

    static constexpr qsizetype maximumSteps = 100;
    // Edits of the same records closer together than this become one step.
    static constexpr qint64 mergeMilliseconds = 2000;

    explicit EditHistory(const Clock *clock);

    void record(const Database &before, const Database &after);
    std::optional<Step> popUndo();
    std::optional<Step> popRedo();

    const QList<Step> &undoStack() const { return m_undoStack; }
    const QList<Step> &redoStack() const { return m_redoStack; }

    static QSet<QString> changedKeys(const Database &before, const Database &after);
    // current with the records that differ between from and to set to their to versions.
    static Database apply(const Database &current, const Database &from, const Database &to);

private:
    const Clock *m_clock;
    QList<Step> m_undoStack;
    QList<Step> m_redoStack;
};

} // namespace wl
