#pragma once

#include "CollectionItem.h"

#include <QAbstractButton>

class QLabel;

namespace wl {

class ElidingLabel;

// One item as a gallery tile: a header with the face, title and subtitle, then
// the money big and the hours of the period; the whole tile is one button.
class ItemTile : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int faceSize = 36;
    static constexpr int padding = 14;

    ItemTile(const CollectionItem &item, const QString &period, QWidget *parent = nullptr);

    ElidingLabel *titleLabel() const { return m_title; }
    ElidingLabel *subtitleLabel() const { return m_subtitle; }
    QLabel *moneyLabel() const { return m_money; }
    // "1.7 h this week".
    QLabel *hoursLabel() const { return m_hours; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ElidingLabel *m_title;
    ElidingLabel *m_subtitle = nullptr;
    QLabel *m_money;
    QLabel *m_hours;
};

} // namespace wl
