/*
 * A tool button that shows the current period and offers the others in a menu. Choosing an item
 * goes through setPeriod and then emits periodChosen, while a direct setPeriod call updates the
 * button silently.
 */
#include "PeriodMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QStyle>

namespace wl {

PeriodMenu::PeriodMenu(Period current, QWidget *parent, const QList<Period> &periods)
    : QToolButton(parent)
    , m_period(current)
    , m_group(new QActionGroup(this))
{
    auto *menu = new QMenu(this);
    for (const Period period : periods) {
        QAction *item = menu->addAction(periodTitle(period));
        item->setCheckable(true);
        item->setData(static_cast<int>(period));
        m_group->addAction(item);
        connect(item, &QAction::triggered, this, [this, period] {
            // Choosing the current period again is not a change and is not announced.
            if (period == m_period) {
                return;
            }
            setPeriod(period);
            Q_EMIT periodChosen(period);
        });
    }
    setMenu(menu);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAccessibleName(tr("Period"));
    // Sets the text and the check mark, which needs the items to exist.
    setPeriod(current);
}

void PeriodMenu::setPeriod(Period period)
{
    m_period = period;
    setText(periodTitle(period));
    for (QAction *item : m_group->actions()) {
        item->setChecked(item->data().toInt() == static_cast<int>(period));
    }
}

QSize PeriodMenu::sizeHint() const
{
    const QSize base = QToolButton::sizeHint();
    // In this popup mode the base hint leaves out the menu indicator: a base width of 60 and an
    // indicator of 12 give 72.
    return {base.width() + style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this), base.height()};
}

QList<QAction *> PeriodMenu::items() const
{
    return m_group->actions();
}

} // namespace wl

#include "moc_PeriodMenu.cpp"
