#pragma once

#include "datastore/TimeSpan.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QUuid>
#include <QWidget>

#include <functional>

namespace wl {

class Store;

// One column per day of a week: a bar stacked by project in the project
// colours, measured against the busiest day but never against less than an hour.
class WeekBars : public QWidget
{
    Q_OBJECT
public:
    static constexpr int barHeight = 40;
    static constexpr int columnSpacing = 6;

    struct Segment
    {
        QUuid projectID;
        QColor colour;
        double fraction = 0; // of the bar area's height
    };

    struct Column
    {
        QDate day;
        double seconds = 0;
        bool isToday = false;
        QString letter;
        QString toolTip;
        QList<Segment> segments; // top to bottom
    };

    // now gives the tracker's time of its last tick.
    WeekBars(Store *store, std::function<QDateTime()> now, QWidget *parent = nullptr);

    void setWeek(const TimeSpan &week);
    QList<Column> columns() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int columnAt(int x, int count) const;

    Store *m_store;
    std::function<QDateTime()> m_now;
    TimeSpan m_week;
};

} // namespace wl
