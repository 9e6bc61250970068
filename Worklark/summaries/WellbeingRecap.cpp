/*
 * Builds and words the morning recap, the part of Wellbeing that looks back at an earlier day.
 * checkRecap, called from the active steps of tick, runs its search at most once per day and walks
 * back until recapOfDay finds a day with enough use. That method joins the active seconds kept by
 * Wellbeing with app usage, project time and activity blocks from the store. Moments are kept in
 * UTC, so the text functions convert them to local time before naming a day or an hour.
 */
#include "Wellbeing.h"

#include "datastore/AppUsageIgnored.h"
#include "datastore/DayKey.h"
#include "datastore/OwnBundle.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Greeting.h"
#include "platform/Settings.h"
#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace wl {

namespace {

const QString recapKey = QStringLiteral("morningRecap");
const QString shownDayKey = QStringLiteral("recapShownDay");
constexpr int appsShown = 3;

TimeSpan dayInterval(const QDate &day)
{
    // The end is the next day's own start, not 24 hours later, so days on which the clocks change
    // have their true length.
    return TimeSpan {day.startOfDay().toUTC(), day.addDays(1).startOfDay().toUTC()};
}

// A wall-clock time of a local day; a time the clock skips that day gives the next one that exists.
QDateTime localTime(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::LocalTime).toUTC();
}

} // namespace

void Wellbeing::checkRecap(const QDateTime &now)
{
    // The recap is on until the setting holds a clear no. Before start there is no store to read.
    if (!m_settings->strictBoolValue(recapKey).value_or(true) || !m_store) {
        return;
    }
    const QString today = DayKey::of(now);
    if (m_settings->stringValue(shownDayKey) == today) {
        return;
    }
    // Neither too early nor without a name marks the day: a later step looks again.
    if (now.toLocalTime().time().hour() < recapFromHour || !hasUserName(m_settings)) {
        return;
    }
    // Marked before the search, so a week without a usable day is not searched again at every step
    // of the same day.
    m_settings->setValue(shownDayKey, today);
    const QDate todayDate = now.toLocalTime().date();
    // The latest day wins: on a Monday after a free weekend, Sunday and Saturday give nothing and
    // i = 3 shows Friday.
    for (int i = 1; i <= recapLookBackDays; ++i) {
        if (std::optional<Recap> recap = recapOfDay(todayDate.addDays(-i))) {
            setRecap(recap);
            return;
        }
    }
}

std::optional<Wellbeing::Recap> Wellbeing::recapOfDay(const QDate &day) const
{
    const TimeSpan interval = dayInterval(day);
    if (!interval.start.isValid() || !interval.end.isValid()) {
        return std::nullopt;
    }
    QList<std::pair<QString, double>> apps;
    double appSeconds = 0;
    const QHash<QString, double> usage = m_store->appUsageIn(interval);
    const QString own = ownBundleID();
    for (auto it = usage.cbegin(); it != usage.cend(); ++it) {
        // The prefix test also drops identifiers that merely begin with the program's own.
        if (appUsageIgnoredApps().contains(it.key()) || it.key().startsWith(own)) {
            continue;
        }
        apps.append({it.key(), it.value()});
        appSeconds += it.value();
    }
    // Two measures of the same day, so the larger one counts and not their sum: 5400 active
    // seconds and 7200 in apps give 7200. Below 600 the day has no recap.
    const double active = std::max(m_activeByDay.value(DayKey::of(interval.start), 0), appSeconds);
    if (active < recapShortestDaySeconds) {
        return std::nullopt;
    }

    Recap recap;
    recap.day = interval.start;
    recap.active = active;
    // Equal times keep one order from run to run: by identifier.
    std::sort(apps.begin(), apps.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Has to be stable, or the order by identifier made just before would be lost among equal
    // times.
    std::stable_sort(apps.begin(), apps.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    for (qsizetype i = 0; i < std::min<qsizetype>(appsShown, apps.size()); ++i) {
        const QString &bundleID = apps.at(i).first;
        const std::optional<QString> name = m_appName ? m_appName(bundleID) : std::nullopt;
        // An app without a known name appears under its identifier.
        recap.apps.append(Recap::App {name.value_or(bundleID), apps.at(i).second});
    }
    const QHash<QUuid, double> projects = m_store->secondsByProject(interval);
    // Counts projects of any length, also those under the minute that a summary line needs.
    for (const double seconds : projects) {
        recap.onProjects += seconds;
    }
    for (const ActivityBlock &block : m_store->db().activity) {
        if (!interval.overlaps(block.start, block.end)) {
            continue;
        }
        // Blocks are cut to the day: one from 23:30 to 0:30 starts at 0:00 in the later day's
        // recap. The span runs from the first start to the last end and does not show the gaps
        // between. Without blocks, from and to stay empty.
        const QDateTime from = std::max(block.start, interval.start);
        const QDateTime to = std::min(block.end, interval.end);
        recap.from = recap.from ? std::min(*recap.from, from) : from;
        recap.to = recap.to ? std::max(*recap.to, to) : to;
    }
    return recap;
}

void Wellbeing::showSampleRecap()
{
    // The sample bypasses checkRecap, so it needs no recorded data and does not mark today as
    // shown.
    const QDate day = m_clock->now().toLocalTime().date().addDays(-1);
    Recap recap;
    recap.day = day.startOfDay().toUTC();
    recap.active = 24000;
    recap.onProjects = 17700;
    recap.from = localTime(day, QTime(9, 12));
    recap.to = localTime(day, QTime(18, 47));
    recap.apps = {{QStringLiteral("DaVinci Resolve"), 11400}, {QStringLiteral("Safari"), 3900}, {QStringLiteral("Mail"), 2400}};
    setRecap(recap);
}

QString recapTitle(const Wellbeing::Recap &recap, const QDateTime &now)
{
    const QString duration = formatShortDuration(recap.active);
    const QDate day = recap.day.toLocalTime().date();
    // Compares calendar days and not hours, so the length of the day does not matter.
    if (day == now.toLocalTime().date().addDays(-1)) {
        return QCoreApplication::translate("wl::Wellbeing", "Yesterday: %1 at your computer").arg(duration);
    }
    const QLocale locale;
    QString weekday = locale.dayName(day.dayOfWeek(), QLocale::LongFormat);
    if (!weekday.isEmpty()) {
        // Some languages write weekdays in lower case, but here the name begins the title.
        weekday = locale.toUpper(weekday.left(1)) + weekday.mid(1);
    }
    return QCoreApplication::translate("wl::Wellbeing", "%1: %2 at your computer", "Friday: 6 h 40 m at your computer").arg(weekday, duration);
}

QString recapSubtitle(const Wellbeing::Recap &recap)
{
    // Less than a full minute reads as none.
    if (recap.onProjects >= 60) {
        return QCoreApplication::translate("wl::Wellbeing", "%1 of it on projects.").arg(formatShortDuration(recap.onProjects));
    }
    return QCoreApplication::translate("wl::Wellbeing", "None of it on projects.");
}

QString recapSpan(const Wellbeing::Recap &recap)
{
    // Either end can be missing in a recap set from outside, so both are checked before they are
    // read.
    if (!recap.from || !recap.to) {
        return {};
    }
    const QLocale locale;
    return QCoreApplication::translate("wl::Wellbeing", "From %1 to %2")
        .arg(formatTimeOfDay(recap.from->toLocalTime().time(), locale),
             formatTimeOfDay(recap.to->toLocalTime().time(), locale));
}

} // namespace wl
