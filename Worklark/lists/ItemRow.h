#pragma once

#include "CollectionItem.h"

#include <QAbstractButton>

class QLabel;

namespace wl {

class ElidingLabel;

// One item as a row: face, title over an optional subtitle, hours, money and a
// chevron; the whole row is one button.
class ItemRow : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int faceSize = 18;

    explicit ItemRow(const CollectionItem &item, QWidget *parent = nullptr);

    ElidingLabel *titleLabel() const { return m_title; }
    // Null when the subtitle is empty.
    ElidingLabel *subtitleLabel() const { return m_subtitle; }
    QLabel *hoursLabel() const { return m_hours; }
    QLabel *moneyLabel() const { return m_money; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ElidingLabel *m_title;
    ElidingLabel *m_subtitle = nullptr;
    QLabel *m_hours;
    QLabel *m_money;
};

} // namespace wl
