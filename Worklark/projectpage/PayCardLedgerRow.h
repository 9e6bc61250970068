#pragma once

#include "look/NumberField.h"

#include <QWidget>

class QLabel;

namespace wl {

class PayCardBadge;

// One line of the pay ledger: the sign that links it to the line above ("×" or
// "="), its label with an optional hint and "AGREED" badge, and its number.
class PayCardLedgerRow : public QWidget
{
    Q_OBJECT
public:
    // withSymbolColumn false: the row stands alone, without the sign column.
    PayCardLedgerRow(const QString &symbol, bool withSymbolColumn, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    // An empty hint shows none.
    void setHint(const QString &hint);
    void setAgreed(bool agreed);

    QString label() const;
    QString hint() const;
    bool showsBadge() const;
    NumberField *field() const { return m_field; }

private:
    QLabel *m_label;
    PayCardBadge *m_badge;
    QLabel *m_hint;
    NumberField *m_field;
};

} // namespace wl
