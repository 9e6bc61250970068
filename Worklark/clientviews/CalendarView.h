#pragma once

#include "CalendarDays.h"

#include "mainwindow/PageContext.h"
#include "mainwindow/PageToolbar.h"
#include "sessionediting/SessionEditorMaker.h"

#include <QDate>
#include <QScrollArea>

#include <optional>

class QGridLayout;
class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace wl {

class DayCell;
class DayDetail;

// The calendar page: one month as whole weeks, each day with its time split by
// project, the month's total above and the selected day in detail below.
class CalendarView : public QWidget, public PageToolbar
{
    Q_OBJECT
public:
    CalendarView(const PageContext &context, SessionEditorMaker editor, const CalendarDays &days,
                 QWidget *parent = nullptr);
    // In the user's own time zone and week.
    CalendarView(const PageContext &context, SessionEditorMaker editor, QWidget *parent = nullptr);

    QDate month() const { return m_month; }
    std::optional<QDate> selectedDay() const { return m_selectedDay; }
    void shiftMonth(int months);
    void goToToday();
    void toggleDay(const QDate &day);

    QList<DayCell *> cells() const;
    QLabel *monthTitle() const { return m_title; }
    QLabel *summaryLabel() const { return m_summary; }
    QStringList weekdayRow() const;

    // The figures of a month, as the page shows them.
    struct MonthFigures
    {
        QList<QDate> gridDays;
        QHash<QDate, DayTotals> dayTotals;
        double monthSeconds = 0;
        int workedDays = 0;
    };
    static MonthFigures monthFigures(const Store &store, const CalendarDays &days, const QDate &month);

    QWidget *makeToolbar() override;
    void refresh();

private:
    QDate today() const;

    PageContext m_context;
    SessionEditorMaker m_editor;
    CalendarDays m_days;
    QDate m_month;
    std::optional<QDate> m_selectedDay;
    QLabel *m_title = nullptr;
    QLabel *m_summary = nullptr;
    QHBoxLayout *m_weekdays = nullptr;
    QWidget *m_gridHost = nullptr;
    QGridLayout *m_grid = nullptr;
    QVBoxLayout *m_below = nullptr;
    DayDetail *m_detail = nullptr;
};

} // namespace wl
