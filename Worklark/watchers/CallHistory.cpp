/*
 * Keeps a list of phone calls in memory and mirrors it to a JSON file. report opens, completes or
 * closes entries from the phone's events, endTakenCalls closes the ones that input at the computer
 * shows to be over, and calls hands out the finished ones. Both writers finish through changed,
 * which raises the revision, drops old entries and saves the whole list. An entry is open as long
 * as ended has no value, and load runs once, in the constructor.
 */
#include "CallHistory.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace wl {

namespace {

// Far more than a day of calls; a larger file is not ours.
constexpr qint64 largestFile = 4 * 1024 * 1024;
// Input in the first half minute of a call is the user reaching for the phone.
constexpr qint64 pickUpSeconds = 30;
// A missed call closes the ring it ends, even after an input at the computer ended it.
constexpr qint64 missedWithinSeconds = 600;

// A missing date is written as JSON null, which dateFrom reads back as no date, because its text
// is empty and doesn't parse.
QJsonValue dateValue(const std::optional<QDateTime> &date)
{
    return date ? QJsonValue(date->toUTC().toString(Qt::ISODateWithMs)) : QJsonValue();
}

std::optional<QDateTime> dateFrom(const QJsonValue &value)
{
    const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return date.isValid() ? std::optional<QDateTime>(date.toUTC()) : std::nullopt;
}

} // namespace

CallHistory::CallHistory(QString path)
    : m_path(std::move(path))
{
    load();
}

QString CallHistory::standardPath()
{
    return Paths::dataFolder() + QStringLiteral("/phone-calls.json");
}

void CallHistory::load()
{
    // An empty path keeps the history in memory alone; changed skips the saving for it too.
    if (m_path.isEmpty() || !QFileInfo::exists(m_path)) {
        return;
    }
    QFile file(m_path);
    QString error;
    if (!PrivateFiles::openRegularFile(file, largestFile, &error)) {
        logLine(QStringLiteral("The phone call history could not be read: ") + error);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    for (const QJsonValue &value : document.object().value(QStringLiteral("calls")).toArray()) {
        const QJsonObject object = value.toObject();
        Entry entry;
        entry.id = object.value(QStringLiteral("id")).toString();
        entry.device = object.value(QStringLiteral("device")).toString();
        entry.number = object.value(QStringLiteral("number")).toString();
        if (object.value(QStringLiteral("name")).isString()) {
            entry.name = object.value(QStringLiteral("name")).toString();
        }
        entry.rang = dateFrom(object.value(QStringLiteral("rang")));
        entry.answered = dateFrom(object.value(QStringLiteral("answered")));
        entry.ended = dateFrom(object.value(QStringLiteral("ended")));
        entry.missed = object.value(QStringLiteral("missed")).toBool();
        // An entry needs a ring or an answer, since start() would otherwise be an invalid date and
        // neither ageing nor sorting would work on it.
        if (!entry.id.isEmpty() && !entry.number.isEmpty() && (entry.rang || entry.answered)) {
            m_entries.append(entry);
        }
    }
}

void CallHistory::changed(const QDateTime &now)
{
    ++m_revision;
    const QDateTime oldest = now.addSecs(-keptSeconds);
    // Age is counted from the start of the call, so an entry older than a day goes even if it is
    // still open. Removing entries moves the others, so pointers from openCall must not be used
    // after this.
    m_entries.removeIf([&](const Entry &entry) { return entry.start() < oldest; });
    if (m_path.isEmpty()) {
        return;
    }
    QJsonArray calls;
    for (const Entry &entry : std::as_const(m_entries)) {
        QJsonObject object {{QStringLiteral("id"), entry.id},
                            {QStringLiteral("device"), entry.device},
                            {QStringLiteral("number"), entry.number},
                            {QStringLiteral("name"), entry.name ? QJsonValue(*entry.name) : QJsonValue()},
                            {QStringLiteral("rang"), dateValue(entry.rang)},
                            {QStringLiteral("answered"), dateValue(entry.answered)},
                            {QStringLiteral("ended"), dateValue(entry.ended)},
                            {QStringLiteral("missed"), entry.missed}};
        calls.append(object);
    }
    const QByteArray bytes = QJsonDocument(QJsonObject {{QStringLiteral("calls"), calls}}).toJson(QJsonDocument::Compact);
    PrivateFiles::makeFolder(QFileInfo(m_path).absolutePath());
    // QSaveFile writes beside the old file and replaces it on commit, so a failed save leaves the
    // previous history in place.
    QSaveFile file(m_path);
    QString error;
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly)
        || !PrivateFiles::writeAll(file, bytes.constData(), bytes.size(), &error) || !PrivateFiles::commit(file, &error)) {
        logLine(QStringLiteral("The phone call history could not be saved: ") + error);
    }
}

CallHistory::Entry *CallHistory::openCall(const QString &device, const QString &number)
{
    // Searched from the newest entry back, so a second call from the same number isn't mixed up
    // with an older one left open. The pointer leads into m_entries and holds until the list
    // changes.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (!entry->ended && entry->device == device && entry->number == number) {
            return &*entry;
        }
    }
    return nullptr;
}

void CallHistory::report(const QString &device, PhoneRelay::CallEvent event, const QString &number,
                         const std::optional<QString> &name, const QDateTime &at)
{
    Entry *open = openCall(device, number);
    // The name may become known after the first report of a call; one already stored is kept.
    if (open && name && !open->name) {
        open->name = name;
    }
    switch (event) {
    case PhoneRelay::CallEvent::ringing:
        if (open) {
            return; // the same ring told again
        }
        break;
    case PhoneRelay::CallEvent::talking:
        if (open) {
            // The first answer counts; a repeated report changes nothing. The ring time stays, so
            // the call still starts when it rang.
            if (!open->answered) {
                open->answered = at;
                changed(at);
            }
            return;
        }
        break;
    case PhoneRelay::CallEvent::missed: {
        // The ring it ends: still open, or ended by a touch of the computer while it rang.
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
            // Entries already ended are included on purpose. A ring at 10:00:00 that an input
            // closed at 10:00:40 is still found by a missed report at 10:01:00, as 60 s is within
            // the 600, and its end goes back to 10:00:00.
            if (entry->device == device && entry->number == number && entry->rang && !entry->answered && !entry->missed
                && entry->rang->secsTo(at) <= missedWithinSeconds) {
                entry->missed = true;
                entry->ended = entry->rang;
                changed(at);
                return;
            }
        }
        break;
    }
    }
    Entry entry;
    entry.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    entry.device = device;
    entry.number = number;
    entry.name = name;
    if (event == PhoneRelay::CallEvent::talking) {
        entry.answered = at; // a call made from the phone: it never rang
    } else {
        // Also reached by a missed call whose ring was never recorded; the time of the report then
        // stands in for the ring.
        entry.rang = at;
    }
    // Closed at once, so that neither openCall nor endTakenCalls picks it up as a running call.
    if (event == PhoneRelay::CallEvent::missed) {
        entry.missed = true;
        entry.ended = at;
    }
    m_entries.append(entry);
    changed(at);
}

void CallHistory::endTakenCalls(const QDateTime &lastInput, const QDateTime &now)
{
    bool ended = false;
    for (Entry &entry : m_entries) {
        // The half minute runs from the answer if there was one, otherwise from the ring. For a
        // call answered at 10:00:00, input at 10:00:30 leaves it open, while input at 10:00:31
        // ends it at 10:00:31.
        const QDateTime since = entry.answered.value_or(entry.start());
        if (!entry.ended && since.addSecs(pickUpSeconds) < lastInput) {
            // The end is capped at now, so a last input stamped later can't put it in the future.
            entry.ended = std::min(lastInput, now);
            ended = true;
        }
    }
    // Called after the loop, because changed removes entries from the list being walked, and so
    // that several calls ended together are saved once.
    if (ended) {
        changed(now);
    }
}

bool CallHistory::hasOpenCall() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &entry) { return !entry.ended; });
}

QList<CallHistory::Call> CallHistory::calls(const QDateTime &since) const
{
    QList<Call> found;
    for (const Entry &entry : m_entries) {
        // The bound is exclusive: a caller passing the start of the last call it handled doesn't
        // get that call again.
        if (!entry.ended || entry.start() <= since) {
            continue;
        }
        Call call;
        call.id = entry.id;
        call.start = entry.start();
        // Ringing counts towards the duration: rung at 10:00:00, answered at 10:00:10 and ended at
        // 10:05:00 gives 300 s.
        call.duration = entry.missed ? 0 : double(call.start.msecsTo(*entry.ended)) / 1000.0;
        call.number = entry.number;
        call.name = entry.name;
        found.append(call);
    }
    // Entries are stored in the order they were reported, which calls with equal starts keep.
    std::stable_sort(found.begin(), found.end(), [](const Call &a, const Call &b) { return a.start < b.start; });
    return found;
}

} // namespace wl
