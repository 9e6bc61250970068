#include "PeriodTile.h"

#include "TileNumbers.h"
#include "WeekBars.h"

#include "look/Card.h"
#include "look/Symbols.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

PeriodTile::PeriodTile(Store *store, std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_now(std::move(now))
    , m_button(new QToolButton)
    , m_menu(new QMenu(this))
    , m_numbers(new TileNumbers(store))
    , m_bars(new WeekBars(store, m_now))
{
    auto *card = new Card(18, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto *group = new QActionGroup(m_menu);
    for (Period period : allPeriods()) {
        QAction *item = m_menu->addAction(periodTitle(period));
        item->setCheckable(true);
        item->setData(static_cast<int>(period));
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, period] {
            Q_EMIT periodChosen(period);
        });
    }

    QLabel caption;
    styleCaption(&caption);
    m_button->setFont(caption.font());
    m_button->setPalette(caption.palette());
    m_button->setAutoRaise(true);
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setLayoutDirection(Qt::RightToLeft); // the chevron after the title
    m_button->setIcon(symbolIcon(QStringLiteral("chevron.down"), caption.palette().color(QPalette::WindowText)));
    m_button->setIconSize(QSize(10, 10));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"
                                           "QToolButton::menu-indicator { image: none; width: 0; }"));
    m_button->setMenu(m_menu);
    m_button->setToolTip(tr("Choose the period"));

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_button, 0, Qt::AlignLeft);
    layout->addWidget(m_numbers);
    layout->addSpacing(14);
    layout->addStretch(1);
    layout->addWidget(m_bars);
    card->setContent(content);
}

void PeriodTile::show(Period period, const QHash<QUuid, double> &totals)
{
    m_button->setText(periodTitle(period).toUpper());
    for (QAction *item : m_menu->actions()) {
        item->setChecked(item->data().toInt() == static_cast<int>(period));
    }
    m_numbers->setTotals(totals);
    const bool week = period == Period::thisWeek || period == Period::lastWeek;
    if (week) {
        m_bars->setWeek(periodInterval(period, m_now()));
    }
    m_bars->setVisible(week);
}

WeekBars *PeriodTile::weekBars() const
{
    return m_bars->isVisibleTo(const_cast<PeriodTile *>(this)) ? m_bars : nullptr;
}

} // namespace wl
