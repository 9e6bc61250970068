#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <variant>

namespace wl {

class Settings;

// The queue of questions about time the tracker cannot see for itself: calls, calendar
// events that ended, mail and document work outside the projects, and phone calls.
// Nothing of the queue is kept between runs; only the answers per question are.
class Asks : public QObject
{
    Q_OBJECT
public:
    struct Call
    {
        QString source;
        QString bundleID;
        bool operator==(const Call &) const = default;
    };
    struct Event
    {
        QString title;
        QString key;
        bool operator==(const Event &) const = default;
    };
    struct Work
    {
        QString app;
        QString bundleID;
        QString title;
        QString key;
        bool operator==(const Work &) const = default;
    };
    struct Phone
    {
        QString number;
        std::optional<QString> name;
        QString key;
        bool operator==(const Phone &) const = default;
    };
    using Kind = std::variant<Call, Event, Work, Phone>;

    struct Ask
    {
        QUuid id;
        Kind kind;
        QDateTime start;
        std::optional<QDateTime> end;
        std::optional<QUuid> suggested;
        std::optional<QUuid> answer;
        bool operator==(const Ask &) const = default;
    };

    struct Span
    {
        QDateTime start;
        QDateTime end;
        bool operator==(const Span &) const = default;
    };

    // Counts an answered ask as time of a project (the store's addTime).
    using AddTime = std::function<void(const QUuid &project, const QString &bundleID, const QString &appName,
                                       const QDateTime &start, const QDateTime &end)>;

    static constexpr int keptCallSpans = 50;
    static constexpr double shortestCountedSeconds = 60;
    static constexpr double callOverlapSeconds = 30;

    Asks(Settings *settings, AddTime addTime, QObject *parent = nullptr);

    const QList<Ask> &items() const { return m_items; }
    const QList<Span> &callSpans() const { return m_callSpans; }

    std::optional<Ask> next() const;
    void add(const Ask &ask);
    void endCall(const QUuid &id, const QDateTime &end);
    void answer(const QUuid &id, const std::optional<QUuid> &project);
    bool wasInCall(const QDateTime &from, const QDateTime &to) const;
    int phoneCallsToSort() const;
    // A remembered answer: a project's id text, or "none" for not work.
    std::optional<QString> rememberedAnswer(const QString &key) const;

    // The key of a question, without key for calls.
    static std::optional<QString> keyOf(const Kind &kind);

Q_SIGNALS:
    void itemsChanged();
    void callSpansChanged();

private:
    void remember(const QString &key, const std::optional<QUuid> &project);
    void record(const Ask &ask, const QUuid &project);
    qsizetype indexOf(const QUuid &id) const;

    Settings *m_settings;
    AddTime m_addTime;
    QList<Ask> m_items;
    QList<Span> m_callSpans;
};

// A title as a question key: lower case, without numbers and "#", blanks trimmed.
QString askTitleKey(const QString &title);

} // namespace wl
