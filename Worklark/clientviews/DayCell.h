#pragma once

#include "CalendarDays.h"

#include "datastore/Project.h"

#include <QAbstractButton>
#include <QWidget>

class QLocale;

namespace wl {

// The bar of a day: its projects side by side in their colours over a faint
// track, the coloured part `length` of the width (never under 8 points).
class DayBar : public QWidget
{
    Q_OBJECT
public:
    DayBar(const QList<QPair<Project, double>> &projects, double length, QWidget *parent = nullptr);
    // The coloured part's width, and each segment's, for a width w.
    static double barWidth(double width, double length);
    static QList<double> segmentWidths(const QList<QPair<Project, double>> &projects, double barWidth);
    QSize sizeHint() const override { return {60, 6}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QPair<Project, double>> m_projects;
    double m_length;
};

// One day of the month grid: its number, its time and its bar.
class DayCell : public QAbstractButton
{
    Q_OBJECT
public:
    struct State
    {
        QDate day;
        DayTotals totals;
        bool inMonth = true;
        bool isToday = false;
        bool isSelected = false;
    };

    DayCell(const Store &store, const State &state, QWidget *parent = nullptr);

    const State &state() const { return m_state; }
    double total() const;
    // Whether the cell shows a time (and its bar and tint).
    bool showsTime() const { return m_state.inMonth && total() > 0; }
    static QString helpText(const QDate &day, const QList<QPair<Project, double>> &entries, const QLocale &locale);

    QSize sizeHint() const override { return {100, 88}; }
    QSize minimumSizeHint() const override { return {10, 88}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    State m_state;
    QList<QPair<Project, double>> m_entries;
};

} // namespace wl
