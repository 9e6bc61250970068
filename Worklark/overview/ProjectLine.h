#pragma once

#include "PayLine.h"

#include "datastore/Project.h"

#include <QAbstractButton>

namespace wl {

class Store;

// A project of the overview with its time and money in the period, and a line
// about its pay terms or budget under the name. The whole line is one button.
class ProjectLine : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int barHeight = 6;

    ProjectLine(Store *store, const Project &project, double seconds, double allTime, QWidget *parent = nullptr);

    QUuid projectID() const { return m_projectID; }
    QString timeText() const;
    QString moneyText() const;
    const PayLine &payLine() const { return m_payLine; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QUuid m_projectID;
    PayLine m_payLine;
    QWidget *m_time;
    QWidget *m_money;
};

// The budget's usage bar: a faint track and a fill of at least its own height.
class UsageBar : public QWidget
{
    Q_OBJECT
public:
    UsageBar(double used, const QColor &fill, QWidget *parent = nullptr);
    // The fill's width for a track width.
    static double fillWidth(double used, double trackWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_used;
    QColor m_fill;
};

} // namespace wl
