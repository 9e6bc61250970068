#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>

namespace wl {

class DayStrip;
class Store;
class TileNumbers;
class Tracker;

// Today's money, hours and working days above today's timeline strip.
class TodayTile : public QWidget
{
    Q_OBJECT
public:
    // now gives the tracker's time of its last tick: the tile moves to a new
    // day at the first tick after midnight.
    TodayTile(Store *store, Tracker *tracker, std::function<QDateTime()> now, QWidget *parent = nullptr);

    void refresh();
    TileNumbers *numbers() const { return m_numbers; }
    DayStrip *dayStrip() const { return m_strip; }

private:
    Store *m_store;
    std::function<QDateTime()> m_now;
    TileNumbers *m_numbers;
    DayStrip *m_strip;
};

} // namespace wl
