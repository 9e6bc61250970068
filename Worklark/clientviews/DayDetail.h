#pragma once

#include "CalendarDays.h"

#include "sessionediting/SessionEditorMaker.h"

#include <QWidget>

namespace wl {

class SessionRow;
class Store;
class Tracker;

// The selected day below the grid: a summary per project and the day's
// sessions, which can be edited in their rows.
class DayDetail : public QWidget
{
    Q_OBJECT
public:
    DayDetail(Store *store, Tracker *tracker, const CalendarDays &days, const QDate &day, const DayTotals &totals,
              SessionEditorMaker editor, QWidget *parent = nullptr);

    // "%1 worked · 1 project" or "%1 worked · %2 projects".
    static QString summaryLine(double total, qsizetype entries);

    QDate day() const { return m_day; }
    // Shows newer figures of the same day in place, keeping the session rows,
    // when the day still has the same sessions (the running one grows on every
    // tick); false when the detail has to be built again.
    bool refreshInPlace(const DayTotals &totals);

private:
    QWidget *makeSummary(const DayTotals &totals, const QString &dateText);

    Store *m_store;
    CalendarDays m_days;
    QDate m_day;
    QList<QUuid> m_sessionIDs;
    QList<SessionRow *> m_rows;
    QWidget *m_summary = nullptr;
};

} // namespace wl
