#include "SettingsTexts.h"

#include "datastore/DurationText.h"
#include "weblinks/EuroCents.h"

#include <QCoreApplication>

namespace wl {

namespace SettingsTexts {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("wl::SettingsTexts", text);
}

// English has one form for one and another for the rest; translations bring their own.
QString counted(qint64 count, const char *one, const char *many)
{
    return count == 1 ? tr(one) : tr(many).arg(count);
}

} // namespace

QString relativeTime(const QDateTime &when, const QDateTime &now)
{
    const qint64 seconds = when.secsTo(now);
    if (seconds < 0) {
        const qint64 ahead = -seconds;
        if (ahead < 60) {
            return tr("now");
        }
        if (ahead < 3600) {
            return counted(ahead / 60, "in 1 minute", "in %1 minutes");
        }
        return counted(ahead / 3600, "in 1 hour", "in %1 hours");
    }
    if (seconds < 1) {
        return tr("now");
    }
    if (seconds < 60) {
        return counted(seconds, "1 second ago", "%1 seconds ago");
    }
    if (seconds < 3600) {
        return counted(seconds / 60, "1 minute ago", "%1 minutes ago");
    }
    if (seconds < 86400) {
        return counted(seconds / 3600, "1 hour ago", "%1 hours ago");
    }
    const qint64 days = seconds / 86400;
    if (days == 1) {
        return tr("yesterday");
    }
    if (days < 7) {
        return counted(days, "1 day ago", "%1 days ago");
    }
    if (days < 14) {
        return tr("last week");
    }
    if (days < 30) {
        return counted(days / 7, "1 week ago", "%1 weeks ago");
    }
    if (days < 60) {
        return tr("last month");
    }
    if (days < 365) {
        return counted(days / 30, "1 month ago", "%1 months ago");
    }
    if (days < 730) {
        return tr("last year");
    }
    return counted(days / 365, "1 year ago", "%1 years ago");
}

QString lastBackup(const QDateTime &when, const QDateTime &now)
{
    return tr("Last backup %1").arg(relativeTime(when, now));
}

QString syncStatus(const QStringList &others, const std::optional<QDateTime> &lastSync, const QDateTime &now,
                   const QLocale &locale)
{
    const QString names = locale.createSeparatedList(others);
    if (!lastSync) {
        if (others.isEmpty()) {
            return tr("Syncing\u2026 Sign in on your other computers too.");
        }
        return tr("Syncing\u2026 with %1.").arg(names);
    }
    const QString when = relativeTime(*lastSync, now);
    if (others.isEmpty()) {
        return tr("Synced %1. Sign in on your other computers too.").arg(when);
    }
    return tr("Synced %1 with %2.").arg(when, names);
}

QString minutes(int count)
{
    if (count == 1) {
        return tr("1 minute");
    }
    return tr("%1 minutes").arg(count);
}

QString switchDelay(int seconds)
{
    switch (seconds) {
    case 0:
        return tr("Right away");
    case 10:
        return tr("10 seconds");
    case 30:
        return tr("30 seconds");
    case 60:
        return tr("1 minute");
    case 300:
        return tr("5 minutes");
    default:
        return QString();
    }
}

Summary focusTimer(bool on, int focusMinutes, int breakMinutes)
{
    if (!on) {
        return {tr("Off")};
    }
    return {tr("%1 min focus, %2 min break").arg(focusMinutes).arg(breakMinutes)};
}

Summary breakReminder(bool on, int afterMinutes)
{
    if (!on) {
        return {tr("Off")};
    }
    return {tr("After %1 without a break").arg(formatHoursFromMinutes(afterMinutes))};
}

Summary onOff(bool on)
{
    return {on ? tr("On") : tr("Off")};
}

Summary money(const QString &currency)
{
    return {tr("Currency %1").arg(currency.trimmed())};
}

Summary sync(bool accountSync, const std::optional<QString> &problem)
{
    if (!accountSync) {
        return {tr("Off")};
    }
    if (problem) {
        return {tr("Needs a look"), true};
    }
    return {tr("On")};
}

Summary backup(const QString &problem, const std::optional<QDateTime> &last, const QDateTime &now)
{
    if (!problem.isEmpty()) {
        return {tr("Needs a look"), true};
    }
    if (!last) {
        return {tr("No backup yet")};
    }
    return {lastBackup(*last, now)};
}

Summary updates(const std::optional<QString> &available, const QString &versionText)
{
    if (available) {
        return {tr("Worklark %1 is available").arg(*available), true};
    }
    return {tr("Version %1").arg(versionText)};
}

QString referralEarnings(qint64 earnedCents, qint64 friends, qint64 paidCents, const QLocale &locale)
{
    const QString earned = formatEuroCents(earnedCents, locale);
    const QString sentence = friends == 1 ? tr("%1 earned from 1 friend").arg(earned)
                                          : tr("%1 earned from %2 friends").arg(earned, QString::number(friends));
    if (paidCents < 1) {
        return sentence + QLatin1Char('.');
    }
    return tr("%1, %2 paid out.").arg(sentence, formatEuroCents(paidCents, locale));
}

QString celebrationTitle(const std::optional<QString> &firstName)
{
    if (!firstName || firstName->isEmpty()) {
        return tr("You're all set.");
    }
    return tr("You're all set, %1.").arg(*firstName);
}

} // namespace SettingsTexts

} // namespace wl
