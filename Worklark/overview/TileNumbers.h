#pragma once

#include <QHash>
#include <QUuid>
#include <QWidget>

class QLabel;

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
    QLabel *m_money;
    QLabel *m_detail;
};

// The caption look of the overview: small, semibold, upper-cased, spaced, secondary.
void styleCaption(QLabel *label);

} // namespace wl
