/*
 * Shows one period's figures under a caption that doubles as the period menu. A choice in the menu
 * changes nothing here: it goes out as periodChosen, and the tile follows when its owner calls
 * setFigures with the new period and totals. The day bars are filled and shown only for the two
 * week periods.
 */
#include "PeriodTile.h"

#include "TileNumbers.h"
#include "WeekBars.h"

#include "look/Card.h"
#include "look/Symbols.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTransform>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

// The bars take m_now and not the parameter, which has been moved from by then. This relies on
// m_now being declared before m_bars.
PeriodTile::PeriodTile(Store *store, std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_now(std::move(now))
    , m_button(new QToolButton)
    , m_menu(new QMenu(this))
    , m_title(new QLabel)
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
        // triggered comes from a user's choice and not from setChecked, so the check marks set in
        // setFigures cannot send the signal again.
        connect(item, &QAction::triggered, this, [this, period] {
            Q_EMIT periodChosen(period);
        });
    }

    // The button draws nothing itself: the caption and the chevron inside it do.
    m_button->setAutoRaise(true);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"
                                           "QToolButton::menu-indicator { image: none; width: 0; }"));
    m_button->setMenu(m_menu);
    auto *label = new QHBoxLayout(m_button);
    label->setContentsMargins(0, 0, 0, 0);
    label->setSpacing(4);
    m_title->setTextFormat(Qt::PlainText);
    styleCaption(m_title);
    auto *chevron = new QLabel;
    // The symbol set has the chevron pointing right only; turned, it points down.
    const QPixmap right = symbolIcon(QStringLiteral("chevron.right"), m_title->palette().color(QPalette::WindowText))
                              .pixmap(QSize(9, 9));
    chevron->setPixmap(right.transformed(QTransform().rotate(90)));
    label->addWidget(m_title);
    label->addWidget(chevron);
    // The labels lie on top of the button; without this they would take the clicks meant to open
    // the menu.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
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

void PeriodTile::setFigures(Period period, const QHash<QUuid, double> &totals)
{
    m_title->setText(periodTitle(period));
    // A tool button sizes itself by its own text and icon, which are empty here, so it takes the
    // size of its inner layout. This must follow the new title, as each title has its own width.
    m_button->setFixedSize(m_button->layout()->sizeHint());
    for (QAction *item : m_menu->actions()) {
        item->setChecked(item->data().toInt() == static_cast<int>(period));
    }
    m_numbers->setTotals(totals);
    // For longer periods the bars keep their last week and are merely hidden.
    const bool week = period == Period::thisWeek || period == Period::lastWeek;
    if (week) {
        m_bars->setWeek(periodInterval(period, m_now()));
    }
    m_bars->setVisible(week);
}

QString PeriodTile::periodText() const
{
    return m_title->text();
}

// Asks isHidden rather than isVisible, so the bars count as present even while the page around
// them is not on screen.
WeekBars *PeriodTile::weekBars() const
{
    return m_bars->isHidden() ? nullptr : m_bars;
}

} // namespace wl

#include "moc_PeriodTile.cpp"
