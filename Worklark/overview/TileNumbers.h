#pragma once

#include <QHash>
#include <QUuid>
#include <QWidget>

class QLabel;
class QSpacerItem;

namespace wl {

class Store;

// The money, hours and working days of a map of seconds per project, as both
// overview tiles show them.
class TileNumbers : public QWidget
{
    Q_OBJECT
public:
    explicit TileNumbers(Store *store, QWidget *parent = nullptr);

    void setTotals(const QHash<QUuid, double> &totals);

    QString moneyText() const;
    QString detailText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitMoney();

    Store *m_store;
    // The money changes every few seconds while a project counts. It lies over the room the
    // layout keeps for it, held at the tile's width, so its changes leave the page's layout alone.
    QLabel *m_money;
    QSpacerItem *m_moneyRoom;
    QLabel *m_detail;
};

// The caption look of the overview: small, semibold, upper-cased, spaced, secondary.
void styleCaption(QLabel *label);

} // namespace wl
