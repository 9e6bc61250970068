#pragma once

#include "CalendarDays.h"

#include "sessionediting/SessionEditorMaker.h"

#include <QWidget>

namespace wl {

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
};

} // namespace wl
