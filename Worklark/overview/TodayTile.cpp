/*
 * Stacks a caption, the day's numbers and the strip in one card; refresh() renews the numbers
 * alone, for the day that m_now gives at that moment.
 */
#include "TodayTile.h"

#include "DayStrip.h"
#include "OverviewFigures.h"
#include "TileNumbers.h"

#include "datastore/Store.h"
#include "look/Card.h"

#include <QLabel>
#include <QVBoxLayout>

namespace wl {

// m_now is declared before m_strip and so is set first; the strip must be given m_now, because now
// has already been moved from.
TodayTile::TodayTile(Store *store, Tracker *tracker, std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_now(std::move(now))
    , m_numbers(new TileNumbers(store))
    , m_strip(new DayStrip(store, tracker, m_now))
{
    auto *card = new Card(18, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *caption = new QLabel(tr("Today"));
    styleCaption(caption);
    layout->addWidget(caption);
    layout->addWidget(m_numbers);
    layout->addSpacing(14);
    // The stretch takes up spare height, which keeps the strip at the bottom.
    layout->addStretch(1);
    layout->addWidget(m_strip);
    card->setContent(content);
    refresh();
}

void TodayTile::refresh()
{
    m_numbers->setTotals(m_store->secondsByProjectOnDay(m_now()));
}

} // namespace wl

#include "moc_TodayTile.cpp"
