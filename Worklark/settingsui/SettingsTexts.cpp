/*
 * Turns plain values such as times, counts, amounts and switch states into the translated
 * sentences and short summaries of the settings page. The functions keep no state, and the current
 * time comes in as a parameter, so a caller decides what "now" means and can test the wording with
 * fixed dates. relativeTime is the base for the time texts: lastBackup wraps it and backup in turn
 * wraps lastBackup, while syncStatus puts it into its own sentences. The Summary functions pair a
 * text with an attention flag, which is set only for a problem or an available update.
 */
#include "SettingsTexts.h"

#include "texts/CountedText.h"
#include "texts/DurationText.h"
#include "weblinks/EuroCents.h"

#include <QCoreApplication>

namespace wl {

namespace SettingsTexts {

namespace {

// The literals arrive here as variables, where Qt's lupdate can't collect them. That is why
// callers mark them with the NOOP macros, under the same context that is passed on here; a
// different context would leave the text untranslated.
QString counted(qint64 count, const char *one, const char *many)
{
    return countedText("wl::SettingsTexts", count, one, many);
}

} // namespace

// Walks from the smallest unit to the largest and returns at the first limit that fits, so the
// order of the checks matters. Divisions drop the remainder: 119 seconds is still "1 minute ago".
// An invalid date gives a difference of 0 and so reads "now".
QString relativeTime(const QDateTime &when, const QDateTime &now)
{
    // Positive when the moment lies in the past, negative when it lies ahead.
    const qint64 seconds = when.secsTo(now);
    if (seconds < 0) {
        const qint64 ahead = -seconds;
        if (ahead < 60) {
            return QCoreApplication::translate("wl::SettingsTexts", "now");
        }
        if (ahead < 3600) {
            return counted(ahead / 60, QT_TRANSLATE_NOOP("wl::SettingsTexts", "in 1 minute"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "in %n minutes"));
        }
        // Hours are the largest unit for a moment ahead, so three days from now reads "in 72
        // hours".
        return counted(ahead / 3600, QT_TRANSLATE_NOOP("wl::SettingsTexts", "in 1 hour"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "in %n hours"));
    }
    if (seconds < 1) {
        return QCoreApplication::translate("wl::SettingsTexts", "now");
    }
    if (seconds < 60) {
        return counted(seconds, QT_TRANSLATE_NOOP("wl::SettingsTexts", "1 second ago"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "%n seconds ago"));
    }
    if (seconds < 3600) {
        return counted(seconds / 60, QT_TRANSLATE_NOOP("wl::SettingsTexts", "1 minute ago"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "%n minutes ago"));
    }
    if (seconds < 86400) {
        return counted(seconds / 3600, QT_TRANSLATE_NOOP("wl::SettingsTexts", "1 hour ago"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "%n hours ago"));
    }
    // A day is 86400 elapsed seconds, not a calendar date: 23 hours ago stays in hours even if
    // that was the evening before, and 47 hours ago is still "yesterday".
    const qint64 days = seconds / 86400;
    if (days == 1) {
        return QCoreApplication::translate("wl::SettingsTexts", "yesterday");
    }
    if (days < 7) {
        return counted(days, QT_TRANSLATE_NOOP("wl::SettingsTexts", "1 day ago"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "%n days ago"));
    }
    if (days < 14) {
        return QCoreApplication::translate("wl::SettingsTexts", "last week");
    }
    if (days < 30) {
        // 14 to 29 days get here, which gives 2 to 4 weeks.
        return counted(days / 7, QT_TRANSLATE_NOOP("wl::SettingsTexts", "1 week ago"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "%n weeks ago"));
    }
    if (days < 60) {
        return QCoreApplication::translate("wl::SettingsTexts", "last month");
    }
    if (days < 365) {
        // Months count as 30 days, so 60 days is 2 months and 364 days is 12 months; from 365 days
        // on the year texts take over.
        return counted(days / 30, QT_TRANSLATE_NOOP("wl::SettingsTexts", "1 month ago"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "%n months ago"));
    }
    if (days < 730) {
        return QCoreApplication::translate("wl::SettingsTexts", "last year");
    }
    return counted(days / 365, QT_TRANSLATE_NOOP("wl::SettingsTexts", "1 year ago"), QT_TRANSLATE_N_NOOP("wl::SettingsTexts", "%n years ago"));
}

QString lastBackup(const QDateTime &when, const QDateTime &now)
{
    return QCoreApplication::translate("wl::SettingsTexts", "Last backup %1").arg(relativeTime(when, now));
}

// Chooses among four sentences by two questions: whether a sync has completed yet, and whether
// there are other computers to name. Without others the sentence asks the user to sign in
// elsewhere instead of naming an empty list.
QString syncStatus(const QStringList &others, const std::optional<QDateTime> &lastSync, const QDateTime &now,
                   const QLocale &locale)
{
    const QString names = locale.createSeparatedList(others);
    if (!lastSync) {
        if (others.isEmpty()) {
            return QCoreApplication::translate("wl::SettingsTexts", "Syncing\u2026 Sign in on your other computers too.");
        }
        return QCoreApplication::translate("wl::SettingsTexts", "Syncing\u2026 with %1.").arg(names);
    }
    const QString when = relativeTime(*lastSync, now);
    if (others.isEmpty()) {
        return QCoreApplication::translate("wl::SettingsTexts", "Synced %1. Sign in on your other computers too.").arg(when);
    }
    // Both values go in with one arg call, which replaces them in a single pass. With two chained
    // calls, a "%2" inside the first value would be taken for a placeholder.
    return QCoreApplication::translate("wl::SettingsTexts", "Synced %1 with %2.").arg(when, names);
}

QString receivingSessions(qint64 received, qint64 total, const QLocale &locale)
{
    return QCoreApplication::translate("wl::SettingsTexts", "Receiving %1 of %2 sessions")
        .arg(locale.toString(received), locale.toString(total));
}

QString minutes(int count)
{
    // One has its own text because the %n form gets its plural only from a loaded translation;
    // without one it would read "1 minutes". Zero takes the plural form.
    if (count == 1) {
        return QCoreApplication::translate("wl::SettingsTexts", "1 minute");
    }
    return QCoreApplication::translate("wl::SettingsTexts", "%n minutes", nullptr, int(count));
}

QString switchDelay(int seconds)
{
    switch (seconds) {
    case 0:
        return QCoreApplication::translate("wl::SettingsTexts", "Right away");
    case 10:
        return QCoreApplication::translate("wl::SettingsTexts", "10 seconds");
    case 30:
        return QCoreApplication::translate("wl::SettingsTexts", "30 seconds");
    case 60:
        return QCoreApplication::translate("wl::SettingsTexts", "1 minute");
    case 300:
        return QCoreApplication::translate("wl::SettingsTexts", "5 minutes");
    // Only the listed delays have a label; any other number of seconds gives a null string.
    default:
        return QString();
    }
}

Summary focusTimer(bool on, int focusMinutes, int breakMinutes)
{
    if (!on) {
        return {QCoreApplication::translate("wl::SettingsTexts", "Off")};
    }
    // Chaining is fine for two integers, since their digits can't form a new placeholder: 25 and 5
    // give "25 min focus, 5 min break".
    return {QCoreApplication::translate("wl::SettingsTexts", "%1 min focus, %2 min break").arg(focusMinutes).arg(breakMinutes)};
}

Summary breakReminder(bool on, int afterMinutes)
{
    if (!on) {
        return {QCoreApplication::translate("wl::SettingsTexts", "Off")};
    }
    return {QCoreApplication::translate("wl::SettingsTexts", "After %1 without a break").arg(formatHoursFromMinutes(afterMinutes))};
}

Summary onOff(bool on)
{
    return {on ? QCoreApplication::translate("wl::SettingsTexts", "On") : QCoreApplication::translate("wl::SettingsTexts", "Off")};
}

Summary money(const QString &currency)
{
    return {QCoreApplication::translate("wl::SettingsTexts", "Currency %1").arg(currency.trimmed())};
}

// Being off wins over a problem, so a leftover problem draws no attention once sync is off. Only
// the presence of the problem counts; its wording isn't part of the summary.
Summary sync(bool accountSync, const std::optional<QString> &problem)
{
    if (!accountSync) {
        return {QCoreApplication::translate("wl::SettingsTexts", "Off")};
    }
    if (problem) {
        return {QCoreApplication::translate("wl::SettingsTexts", "Needs a look"), true};
    }
    return {QCoreApplication::translate("wl::SettingsTexts", "On")};
}

// A problem hides the time of the last backup, even when there is one. Here an empty string means
// no problem, unlike in sync, where an optional says so.
Summary backup(const QString &problem, const std::optional<QDateTime> &last, const QDateTime &now)
{
    if (!problem.isEmpty()) {
        return {QCoreApplication::translate("wl::SettingsTexts", "Needs a look"), true};
    }
    if (!last) {
        return {QCoreApplication::translate("wl::SettingsTexts", "No backup yet")};
    }
    return {lastBackup(*last, now)};
}

Summary updates(const std::optional<QString> &available, const QString &versionText)
{
    if (available) {
        return {QCoreApplication::translate("wl::SettingsTexts", "Worklark %1 is available").arg(*available), true};
    }
    return {QCoreApplication::translate("wl::SettingsTexts", "Version %1").arg(versionText)};
}

QString referralEarnings(qint64 earnedCents, qint64 friends, qint64 paidCents, const QLocale &locale)
{
    const QString earned = formatEuroCents(earnedCents, locale);
    // The sentence is left without its full stop so that the paid-out part can follow. 250 cents
    // from 1 friend with nothing paid ends as "€2.50 earned from 1 friend."; 1000 cents from 4
    // friends with 500 paid goes on with ", €5 paid out."
    const QString sentence = friends == 1 ? QCoreApplication::translate("wl::SettingsTexts", "%1 earned from 1 friend").arg(earned)
                                          : QCoreApplication::translate("wl::SettingsTexts", "%1 earned from %n friends", nullptr, int(friends)).arg(earned);
    if (paidCents < 1) {
        return sentence + QLatin1Char('.');
    }
    return QCoreApplication::translate("wl::SettingsTexts", "%1, %2 paid out.").arg(sentence, formatEuroCents(paidCents, locale));
}

QString celebrationTitle(const std::optional<QString> &firstName)
{
    // A missing and an empty name are treated alike, so the title never ends in a comma with
    // nothing after it.
    if (!firstName || firstName->isEmpty()) {
        return QCoreApplication::translate("wl::SettingsTexts", "You're all set.");
    }
    return QCoreApplication::translate("wl::SettingsTexts", "You're all set, %1.").arg(*firstName);
}

} // namespace SettingsTexts

} // namespace wl
