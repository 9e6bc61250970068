#pragma once

#include "datastore/Period.h"

#include <QList>
#include <QToolButton>

class QActionGroup;

namespace wl {

// The period picker of a page's toolbar: a button showing the current period
// that opens the list of periods, the current one checked. Each page keeps its
// own period and starts it where its creator says.
class PeriodMenu : public QToolButton
{
    Q_OBJECT
public:
    explicit PeriodMenu(Period current, QWidget *parent = nullptr, const QList<Period> &periods = allPeriods());

    Period period() const { return m_period; }
    // Shows another period without announcing it.
    void setPeriod(Period period);
    // The items in order; the current one is checked.
    QList<QAction *> items() const;

    // Room for the title and the arrow that says a list opens.
    QSize sizeHint() const override;

Q_SIGNALS:
    // The user chose a period other than the current one.
    void periodChosen(Period period);

private:
    Period m_period;
    QActionGroup *m_group;
};

} // namespace wl
