#include "TodayTile.h"

#include "OverviewFigures.h"
#include "TileNumbers.h"

#include "datastore/Store.h"
#include "look/Card.h"

#include <QLabel>
#include <QVBoxLayout>

namespace wl {

TodayTile::TodayTile(Store *store, std::function<QDateTime()> now, const OverviewParts &parts, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_now(std::move(now))
    , m_numbers(new TileNumbers(store))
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
    layout->addStretch(1);
    if (parts.dayStrip) {
        layout->addWidget(parts.dayStrip(content));
    }
    card->setContent(content);
    refresh();
}

void TodayTile::refresh()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    m_numbers->setTotals(m_store->secondsByProject(daySpan(m_now().toTimeZone(zone).date(), zone)));
}

} // namespace wl
