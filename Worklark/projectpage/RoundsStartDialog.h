#pragma once

#include "datastore/RoundFigures.h"

#include <QDialog>
#include <QList>

class QPushButton;

namespace wl {

// Asks from when the next feedback round counts: from now, or from one of the
// recent days with work in the current round.
class RoundsStartDialog : public QDialog
{
    Q_OBJECT
public:
    RoundsStartDialog(
        const QString &title, const QString &message, const QList<DayTime> &days, QWidget *parent = nullptr);

    // "From now", then one per day, newest first.
    QList<QPushButton *> actionButtons() const { return m_actions; }

Q_SIGNALS:
    void fromNowChosen();
    void dayChosen(const QDateTime &start);

private:
    QList<QPushButton *> m_actions;
};

} // namespace wl
