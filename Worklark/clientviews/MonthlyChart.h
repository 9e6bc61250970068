#pragma once

#include "datastore/TimeSpan.h"
#include "look/Card.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QUuid>

#include <optional>

class QLabel;
class QLocale;
class QTimeZone;

namespace wl {

class Clock;
class MonthBars;
class Store;

// A card with the money earned in each calendar month of a period as bars,
// with the best month and the monthly average below them. Shows nothing when
// fewer than two months result.
class MonthlyChart : public Card
{
    Q_OBJECT
public:
    // One bar.
    struct Month
    {
        QDateTime start; // first instant of the calendar month
        double hours = 0;
        double money = 0;

        friend bool operator==(const Month &, const Month &) = default;
    };

    static constexpr int maximumMonths = 60;

    // projectIDs none: every project, also those the store no longer holds.
    MonthlyChart(Store *store, Clock *clock, const std::optional<QSet<QUuid>> &projectIDs, const TimeSpan &interval,
                 QWidget *parent = nullptr);

    TimeSpan interval() const { return m_interval; }
    void setInterval(const TimeSpan &interval);
    // Computes the months again from the store.
    void refresh();

    QList<Month> shownMonths() const { return m_months; }
    MonthBars *bars() const { return m_bars; }
    // Null while the best month is not shown.
    QLabel *bestLabel() const;
    QLabel *averageLabel() const { return m_average; }

    // The calendar months (in the zone) from the month of the later of the earliest
    // session start and the interval's start, while they begin before the earlier of
    // now and the interval's end; at most maximumMonths. Whole months, not clipped.
    static QList<TimeSpan> monthSpans(const std::optional<QDateTime> &earliestStart, const TimeSpan &interval,
                                      const QDateTime &now, const QTimeZone &zone);
    // The bars: each month's seconds and money of the chosen projects.
    static QList<Month> months(const Store &store, const std::optional<QSet<QUuid>> &projectIDs,
                               const TimeSpan &interval, const QDateTime &now, const QTimeZone &zone);
    static QList<Month> monthsOf(const Store &store, const std::optional<QSet<QUuid>> &projectIDs,
                                 const QList<TimeSpan> &spans);
    // The first month with the most money; -1 when there are no months.
    static qsizetype bestMonth(const QList<Month> &months);
    static double averageMoney(const QList<Month> &months);
    // "March 2026", in the locale's order of month and year.
    static QString monthAndYear(const QDate &date, const QLocale &locale);

private:
    QDateTime now() const;
    void buildContent();

    Store *m_store;
    Clock *m_clock;
    std::optional<QSet<QUuid>> m_projectIDs;
    TimeSpan m_interval;
    QList<Month> m_months;
    // The earliest start of the chosen projects' sessions: walking every session for it is
    // the costly part of a tick, and counting moves no start, so it is walked again only
    // when sessions changed otherwise or came or went.
    std::optional<QDateTime> m_earliest;
    quint64 m_earliestRevision = 0;
    qsizetype m_earliestSessions = -1;

    MonthBars *m_bars = nullptr;
    QWidget *m_best = nullptr;
    QLabel *m_bestText = nullptr;
    QLabel *m_average = nullptr;
};

} // namespace wl
