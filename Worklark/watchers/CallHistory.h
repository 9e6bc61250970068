#pragma once

#include "platform/Services.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace wl {

// The program's own history of the calls on the user's phone: what the phone relay
// reported while the program ran, kept in the data folder (private to the user) for a
// day, the longest the questions about calls look back. The relay tells when a call rang,
// was answered or was missed, but never when it ended: a call that was not missed ends at
// the first input at this computer from half a minute after it began, when the user is
// back from the phone (a call during which the user went on working ends at once).
class CallHistory
{
public:
    struct Call
    {
        QString id;
        QDateTime start;
        double duration = 0;
        QString number;
        std::optional<QString> name;

        bool operator==(const Call &) const = default;
    };

    static constexpr qint64 keptSeconds = 86400;

    explicit CallHistory(QString path = standardPath());
    // "phone-calls.json" in the data folder.
    static QString standardPath();

    void report(const QString &device, PhoneRelay::CallEvent event, const QString &number,
                const std::optional<QString> &name, const QDateTime &at);
    // Ends the calls still open that began more than half a minute before the last input.
    void endTakenCalls(const QDateTime &lastInput, const QDateTime &now);
    // The finished calls that started after `since`, oldest first; a missed call lasted 0 s.
    QList<Call> calls(const QDateTime &since) const;
    // Whether a call is still open (ringing or being talked).
    bool hasOpenCall() const;
    // Changes with every change of the history.
    quint64 revision() const { return m_revision; }
    QString path() const { return m_path; }

private:
    struct Entry
    {
        QString id;
        QString device;
        QString number;
        std::optional<QString> name;
        std::optional<QDateTime> rang;
        std::optional<QDateTime> answered;
        std::optional<QDateTime> ended;
        bool missed = false;

        QDateTime start() const { return rang ? *rang : answered.value_or(QDateTime()); }
    };

    void load();
    void changed(const QDateTime &now);
    Entry *openCall(const QString &device, const QString &number);

    QString m_path;
    QList<Entry> m_entries;
    quint64 m_revision = 0;
};

} // namespace wl
