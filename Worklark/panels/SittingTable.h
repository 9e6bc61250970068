#pragma once

#include "tracking/TrackerQuestions.h"

#include <QWidget>

namespace wl {

class Store;

// The projects of a sitting with their time this sitting and today, and the money the
// listed projects earned today.
class SittingTable : public QWidget
{
    Q_OBJECT
public:
    SittingTable(Store *store, const QList<RunSummary::Line> &lines, QWidget *parent = nullptr);

    // Today's seconds of each line at its project's effective hourly rate (the client's
    // terms where it follows them); lines of deleted projects add nothing.
    static double moneyToday(const Store &store, const QList<RunSummary::Line> &lines);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace wl
