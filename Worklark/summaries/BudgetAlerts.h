#pragma once

#include "datastore/Project.h"

#include "platform/WholeSecondTimer.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace wl {

class Notifications;
class Settings;
class Store;

// The share of a project's agreed budget that its hours have used, for the working copy
// (the project on its client's pay terms): days worked over agreed days for day budgets;
// for a fixed price without agreed days, the worth of the hours at the project's hourly
// rate over the total. None: the project has no budget the alerts look at.
std::optional<double> budgetFraction(const Project &terms, double seconds);

struct BudgetAlertText
{
    QString title;
    QString body;
};

// The alert for one threshold (0.8 or 1.0) of the working copy.
BudgetAlertText budgetAlertText(const Project &terms, double threshold, double daysWorked);

// Watches the project being counted and tells the user, once per threshold, when it has
// used 80 % and 100 % of its agreed budget. A sent alert comes again only after the use
// has fallen clearly below its threshold.
class BudgetAlerts : public QObject
{
    Q_OBJECT
public:
    using ActiveProject = std::function<std::optional<QUuid>()>;

    BudgetAlerts(Store *store, ActiveProject activeProject, Settings *settings, Notifications *notifications,
                 QObject *parent = nullptr);

    // One look at the running project; the minute timer calls it.
    void check();

    static constexpr int intervalSeconds = 60;
    static QString markKey(const QUuid &project, double threshold);
    static QString notificationID(const QUuid &project, double threshold);

private:
    void notify(const Project &terms, double threshold, double daysWorked);

    Store *m_store;
    ActiveProject m_activeProject;
    Settings *m_settings;
    Notifications *m_notifications;
    WholeSecondTimer m_timer;
};

} // namespace wl
