#pragma once

#include "OverviewParts.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

namespace wl {

class Store;
class TileNumbers;

// Today's money, hours and working days above today's timeline strip.
class TodayTile : public QWidget
{
    Q_OBJECT
public:
    // now gives the tracker's time of its last tick: the tile moves to a new
    // day at the first tick after midnight.
    TodayTile(Store *store, std::function<QDateTime()> now, const OverviewParts &parts, QWidget *parent = nullptr);

    void refresh();
    TileNumbers *numbers() const { return m_numbers; }

private:
    Store *m_store;
    std::function<QDateTime()> m_now;
    TileNumbers *m_numbers;
};

} // namespace wl
