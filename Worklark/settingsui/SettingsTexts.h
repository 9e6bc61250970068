#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

// The settings page's texts that are worked out from values, apart from the views
// so they read as tables in the tests.
namespace SettingsTexts {

// A moment relative to now in words: "now", "5 minutes ago", "yesterday", "last week".
QString relativeTime(const QDateTime &when, const QDateTime &now);
// "Last backup 2 hours ago".
QString lastBackup(const QDateTime &when, const QDateTime &now);
// The sync fold's status line from the other computers' names and the last complete pass.
QString syncStatus(const QStringList &others, const std::optional<QDateTime> &lastSync, const QDateTime &now,
                   const QLocale &locale = QLocale());

// The sync fold's line while a new computer fills: "Receiving 120,000 of 312,960 sessions".
QString receivingSessions(qint64 received, qint64 total, const QLocale &locale = QLocale());

// "1 minute", "3 minutes".
QString minutes(int count);
// The "Switch after" choices: "Right away", "10 seconds", …, "5 minutes".
QString switchDelay(int seconds);

// The summaries of the More section's folds.
struct Summary
{
    QString text;
    bool attention = false;
    bool operator==(const Summary &) const = default;
};
Summary focusTimer(bool on, int focusMinutes, int breakMinutes);
Summary breakReminder(bool on, int afterMinutes);
Summary onOff(bool on);
Summary money(const QString &currency);
Summary sync(bool accountSync, const std::optional<QString> &problem);
Summary backup(const QString &problem, const std::optional<QDateTime> &lastBackup, const QDateTime &now);
Summary updates(const std::optional<QString> &available, const QString &versionText);

// "€2.50 earned from 1 friend." / "€10 earned from 4 friends, €5 paid out."
QString referralEarnings(qint64 earnedCents, qint64 friends, qint64 paidCents, const QLocale &locale = QLocale());

// The last screen's title of the first-run greeting: "You're all set, Anna."
QString celebrationTitle(const std::optional<QString> &firstName);

} // namespace SettingsTexts

} // namespace wl
