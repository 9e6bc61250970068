/*
 * Compares the tracked time of the active project with its budget at a fixed interval and posts a
 * notification when a threshold is reached. Each check reads the project from the store, puts it
 * on its client's terms, turns its total seconds into a fraction and walks the thresholds. What
 * has been announced is kept as marks in the settings, one per project and threshold, and not in
 * this object. The fraction and the texts come from free functions that need neither store nor
 * timer.
 */
#include "BudgetAlerts.h"

#include "datastore/AppRule.h"
#include "datastore/SpanTotals.h"
#include "datastore/Store.h"
#include "platform/Services.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QLocale>


namespace wl {

namespace {

// Ascending, so a first look that finds 105% sets both marks and posts the 80% alert before the
// 100% one.
constexpr double thresholds[] = {0.8, 1.0};
// How far below its threshold the use must fall before an alert can come again.
constexpr double rearmMargin = 0.05;

// The percentage as text, "80" or "100". It is part of the settings keys and notification
// identifiers, so another format would orphan the marks already set.
QString label(double threshold)
{
    return QString::number(int(threshold * 100));
}

bool usesDays(const Project &terms)
{
    return terms.budgetDays > 0 && terms.pay != PayKind::Hourly;
}

// Without hours per day the result is 0 rather than a division by zero; a day budget then counts
// as unused.
double daysWorked(const Project &terms, double seconds)
{
    return terms.hoursPerDay > 0 ? seconds / 3600.0 / terms.hoursPerDay : 0;
}

} // namespace

// Agreed days take precedence over a total. With 10 days of 8 hours, 230400 seconds are 64 hours
// or 8 days, which gives 0.8. The result is not capped at 1.
std::optional<double> budgetFraction(const Project &terms, double seconds)
{
    if (terms.budgetDays > 0) {
        // Hourly projects never get day alerts.
        if (terms.pay == PayKind::Hourly) {
            return std::nullopt;
        }
        return daysWorked(terms, seconds) / terms.budgetDays;
    }
    // A fixed price without agreed days: its hours are worth nothing at the project's own
    // terms, so they are measured at the hourly rate the project still carries.
    if (terms.pay == PayKind::Fixed && terms.budgetTotal > 0 && terms.rate > 0) {
        // With a rate of 100 and a total of 5000, 40 hours are worth 4000, which gives 0.8. The
        // checks above keep the divisor positive.
        return seconds / 3600.0 * terms.rate / terms.budgetTotal;
    }
    return std::nullopt;
}

// The wording follows the kind of budget, so usesDays has to agree with the branch budgetFraction
// took. The days are used only in the day texts.
BudgetAlertText budgetAlertText(const Project &terms, double threshold, double days)
{
    const QLocale locale;
    const bool full = threshold >= 1;
    if (usesDays(terms)) {
        const QString worked = locale.toString(days, 'f', 1);
        const QString agreed = locale.toString(terms.budgetDays, 'g', QLocale::FloatingPointShortest);
        if (full) {
            return {QCoreApplication::translate("wl::BudgetAlerts", "%1 is over its %2 days").arg(terms.name, agreed),
                    QCoreApplication::translate("wl::BudgetAlerts", "You've now worked %1 days on it. Time to talk to the client, or to wrap up.").arg(worked)};
        }
        return {QCoreApplication::translate("wl::BudgetAlerts", "%1: %2 of %3 days").arg(terms.name, worked, agreed),
                QCoreApplication::translate("wl::BudgetAlerts", "That's 80% of the days agreed. Good moment to check how much is left to do.")};
    }
    const QString body = QCoreApplication::translate("wl::BudgetAlerts", "Open Worklark to see where the time went.");
    if (full) {
        return {QCoreApplication::translate("wl::BudgetAlerts", "%1 is over budget").arg(terms.name), body};
    }
    return {QCoreApplication::translate("wl::BudgetAlerts", "%1 is at 80% of its budget").arg(terms.name), body};
}

BudgetAlerts::BudgetAlerts(Store *store, ActiveProject activeProject, Settings *settings, Notifications *notifications,
                           QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_activeProject(std::move(activeProject))
    , m_settings(settings)
    , m_notifications(notifications)
{
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &WholeSecondTimer::timeout, this, &BudgetAlerts::check);
    m_timer.start();
}

QString BudgetAlerts::markKey(const QUuid &project, double threshold)
{
    return QStringLiteral("budgetAlert.") + uuidText(project) + QLatin1Char('.') + label(threshold);
}

QString BudgetAlerts::notificationID(const QUuid &project, double threshold)
{
    return QStringLiteral("budget-") + uuidText(project) + QLatin1Char('-') + label(threshold);
}

// Does nothing without an active project, a stored project or a budget that can be measured. Marks
// are left as they are in those cases.
void BudgetAlerts::check()
{
    const std::optional<QUuid> active = m_activeProject ? m_activeProject() : std::nullopt;
    if (!active) {
        return;
    }
    const std::optional<Project> project = m_store->project(*active);
    if (!project) {
        return;
    }
    // The client's terms have to be in place before budgetFraction runs, since it reads pay kind,
    // rate and hours per day from this copy.
    Project terms = m_store->projectWithClientTerms(*project);
    // The store keeps the whole history's totals from the start on.
    const double seconds = m_store->secondsByProject(wholeHistory()).value(project->id, 0);
    const std::optional<double> fraction = budgetFraction(terms, seconds);
    if (!fraction) {
        return;
    }
    const double days = daysWorked(terms, seconds);
    for (const double threshold : thresholds) {
        const QString key = markKey(project->id, threshold);
        if (*fraction >= threshold) {
            // The mark keeps the following checks from posting the same alert again while the use
            // stays at or above the threshold.
            if (!m_settings->boolValue(key)) {
                m_settings->setValue(key, true);
                notify(terms, threshold, days);
            }
        } else if (*fraction < threshold - rearmMargin) {
            // The 80% mark goes below 75% and the 100% mark below 95%. Between those values and
            // the threshold nothing changes, so small corrections of the hours don't repeat an
            // alert.
            m_settings->remove(key);
        }
    }
}

void BudgetAlerts::notify(const Project &terms, double threshold, double days)
{
    // Without permission the alert is lost; its mark stays set, so it is not retried.
    if (!m_notifications || !m_notifications->allowed()) {
        return;
    }
    const BudgetAlertText text = budgetAlertText(terms, threshold, days);
    m_notifications->post(notificationID(terms.id, threshold), text.title, text.body);
}

} // namespace wl

#include "moc_BudgetAlerts.cpp"
