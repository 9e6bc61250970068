#pragma once

#include "datastore/Period.h"

#include <QDateTime>
#include <QHash>
#include <QUuid>
#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QToolButton;

namespace wl {

class Store;
class TileNumbers;
class WeekBars;

// The period menu with the chosen period's money, hours and days, and the
// day bars when the period is a week.
class PeriodTile : public QWidget
{
    Q_OBJECT
public:
    PeriodTile(Store *store, std::function<QDateTime()> now, QWidget *parent = nullptr);

    void setFigures(Period period, const QHash<QUuid, double> &totals);

    QToolButton *periodButton() const { return m_button; }
    QMenu *periodMenu() const { return m_menu; }
    QString periodText() const;
    TileNumbers *numbers() const { return m_numbers; }
    // Null unless the period is a week.
    WeekBars *weekBars() const;

Q_SIGNALS:
    void periodChosen(Period period);

private:
    Store *m_store;
    std::function<QDateTime()> m_now;
    QToolButton *m_button;
    QMenu *m_menu;
    QLabel *m_title;
    TileNumbers *m_numbers;
    WeekBars *m_bars;
};

} // namespace wl
