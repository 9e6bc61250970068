/*
 * Posts a notification on Mondays with last week's hours, money and best-earning projects. A timer
 * calls check, which goes through its conditions, builds the summary, marks the current week in
 * the settings and then posts. The mark in the settings, not a member, is what prevents a second
 * digest, so it also holds after a restart. Clicks on notifications come back through a queued
 * connection and go to the callback given at construction.
 */
#include "WeeklyDigest.h"

#include "SummaryData.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Greeting.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "texts/DurationText.h"

#include <QCoreApplication>

#include <algorithm>

namespace wl {

namespace {

const QString enabledKey = QStringLiteral("weeklyDigest");
const QString sentKey = QStringLiteral("digestSentFor");
constexpr int digestHour = 9;
// Less than a minute of last week is not worth a digest.
constexpr double shortestWeekSeconds = 60;

} // namespace

// The year has to come from weekNumber, not from the date: Monday 30 December 2024 lies in week 1
// of 2025 and gives 2025-1.
QString digestWeekKey(const QDateTime &moment)
{
    int year = 0;
    const int week = moment.toLocalTime().date().weekNumber(&year);
    return QString::number(year) + QLatin1Char('-') + QString::number(week);
}

DigestText digestText(const Store &store, const SummaryData &lastWeek, const Settings *settings)
{
    const double seconds = lastWeek.totalSeconds();
    const QString title = greetingWithFirstName(QCoreApplication::translate("wl::WeeklyDigest", "Last week"), settings) + QStringLiteral(": ") + formatHours(seconds)
        + QStringLiteral(" · ") + store.money(lastWeek.totalAmount());

    // The lines are sorted by time within their block, so they are put in one list and sorted
    // again by amount. Equal amounts keep the order of the blocks.
    QList<SummaryData::Line> lines;
    for (const SummaryData::Block &block : lastWeek.blocks) {
        lines.append(block.lines);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SummaryData::Line &a, const SummaryData::Line &b) { return a.amount > b.amount; });
    QStringList names;
    // With a single project the join adds no "and".
    for (qsizetype i = 0; i < std::min<qsizetype>(2, lines.size()); ++i) {
        names.append(lines.at(i).project.name);
    }
    const QString body = QCoreApplication::translate("wl::WeeklyDigest", "Mostly %1. Click for the summary.")
                             .arg(names.join(QLatin1Char(' ') + QCoreApplication::translate("wl::WeeklyDigest", "and") + QLatin1Char(' ')));
    return {title, body};
}

// Only the notifications and the callback may be missing. Store, settings and clock are used
// unchecked and must outlive this object.
WeeklyDigest::WeeklyDigest(Store *store, Open open, Settings *settings, Notifications *notifications, Clock *clock,
                           QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_open(std::move(open))
    , m_settings(settings)
    , m_notifications(notifications)
    , m_clock(clock)
{
    if (m_notifications) {
        // A click is routed on its own turn of the event loop, never inside the service's answer.
        connect(m_notifications, &Notifications::answered, this,
                [this](const QString &identifier, const QString &actionID) {
                    Q_UNUSED(actionID)
                    if (m_open) {
                        m_open(identifier);
                    }
                },
                Qt::QueuedConnection);
    }
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &WeeklyDigest::check);
    m_timer.start();
    // Without this first check, a program started on Monday would wait ten minutes for its digest.
    check();
}

bool WeeklyDigest::enabled(const Settings &settings)
{
    // The digest is on until the setting holds a clear no.
    return settings.strictBoolValue(enabledKey).value_or(true);
}

void WeeklyDigest::check()
{
    if (!enabled(*m_settings)) {
        return;
    }
    const QDateTime now = m_clock->now();
    const QDateTime local = now.toLocalTime();
    // Any time from 9:00 to midnight on Monday will do, so a computer switched on in the afternoon
    // still gets its digest.
    if (local.date().dayOfWeek() != Qt::Monday || local.time().hour() < digestHour) {
        return;
    }
    // The key names the week that now lies in, not the week being summed up.
    const QString week = digestWeekKey(now);
    if (m_settings->stringValue(sentKey) == week) {
        return;
    }
    const SummaryData lastWeek = SummaryData::build(*m_store, Period::lastWeek, std::nullopt, now);
    // The week is not marked here, so sessions entered later on Monday can still bring a digest.
    if (lastWeek.totalSeconds() < shortestWeekSeconds) {
        return;
    }
    // Marked before posting: a refused notification still uses up the week.
    m_settings->setValue(sentKey, week);
    if (!m_notifications || !m_notifications->allowed()) {
        return;
    }
    const DigestText text = digestText(*m_store, lastWeek, m_settings);
    m_notifications->post(QStringLiteral("digest-") + week, text.title, text.body);
}

} // namespace wl

#include "moc_WeeklyDigest.cpp"
