#pragma once

#include "PayLine.h"

#include "datastore/Project.h"

#include <QAbstractButton>

class QLabel;

namespace wl {

class SteadyLabel;
class Store;
class UsageBar;

// A project of the overview with its time and money in the period, and a line
// about its pay terms or budget under the name. The whole line is one button.
class ProjectLine : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int barHeight = 6;

    ProjectLine(Store *store, const Project &project, double seconds, double allTime, QWidget *parent = nullptr);

    QUuid projectID() const { return m_projectID; }
    // Shows new figures in place; false when the pay line changes its form (a budget bar
    // that comes, goes or runs over), which takes a new line.
    bool setFigures(const Store &store, const Project &project, double seconds, double allTime);
    QString timeText() const;
    QString moneyText() const;
    const PayLine &payLine() const { return m_payLine; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QUuid m_projectID;
    PayLine m_payLine;
    SteadyLabel *m_time;
    SteadyLabel *m_money;
    QLabel *m_payText;
    UsageBar *m_bar = nullptr;
};

// The budget's usage bar: a faint track and a fill of at least its own height.
class UsageBar : public QWidget
{
    Q_OBJECT
public:
    UsageBar(double used, const QColor &fill, QWidget *parent = nullptr);
    // The fill's width for a track width.
    static double fillWidth(double used, double trackWidth);
    void setUsed(double used);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_used;
    QColor m_fill;
};

} // namespace wl
