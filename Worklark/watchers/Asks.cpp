/*
 * Holds the questions still open and turns their answers into project time. A question enters
 * through add() and needs two things before it can leave as counted time: an end and a project.
 * These may come in either order, so endCall() and answer() each check for the other half, and
 * whichever completes the pair takes the question out and calls record(). Answers to questions
 * with a key also go to the settings, and ended calls leave a span that wasInCall() consults.
 */
#include "Asks.h"

#include "texts/Blanks.h"

#include "platform/Settings.h"

#include <QVariantMap>

namespace wl {

namespace {

const QString answersKey = QStringLiteral("eventProjects");

// The stored answers, or an empty map when any entry is not a text.
QVariantMap storedAnswers(const Settings *settings)
{
    const QVariant stored = settings->value(answersKey);
    if (stored.typeId() != QMetaType::QVariantMap) {
        return {};
    }
    QVariantMap answers = stored.toMap();
    // One entry of another type discards the whole map, so the next remember() stores a map with
    // just its own answer.
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString) {
            return {};
        }
    }
    return answers;
}

} // namespace

// Gives recurring titles one key: "Invoice #42" and "Invoice #43" both become "invoice". A title
// made of numbers alone gives an empty key.
QString askTitleKey(const QString &title)
{
    QString key;
    const QString lower = title.toLower();
    key.reserve(lower.size());
    for (const QChar c : lower) {
        if (c.isNumber() || c == QLatin1Char('#')) {
            continue;
        }
        key.append(c);
    }
    return trimBlanks(key);
}

Asks::Asks(Settings *settings, AddTime addTime, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_addTime(std::move(addTime))
{
}

std::optional<QString> Asks::keyOf(const Kind &kind)
{
    if (const auto *event = std::get_if<Event>(&kind)) {
        return event->key;
    }
    if (const auto *work = std::get_if<Work>(&kind)) {
        return work->key;
    }
    if (const auto *phone = std::get_if<Phone>(&kind)) {
        return phone->key;
    }
    return std::nullopt;
}

std::optional<Asks::Ask> Asks::next() const
{
    // Goes in order of arrival and passes over questions that are answered but still waiting for
    // their end.
    for (const Ask &ask : m_items) {
        if (!ask.answer) {
            return ask;
        }
    }
    return std::nullopt;
}

void Asks::add(const Ask &ask)
{
    m_items.append(ask);
    Q_EMIT itemsChanged();
}

qsizetype Asks::indexOf(const QUuid &id) const
{
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        if (m_items.at(index).id == id) {
            return index;
        }
    }
    return -1;
}

void Asks::endCall(const QUuid &id, const QDateTime &end)
{
    const qsizetype index = indexOf(id);
    if (index < 0) {
        return;
    }
    Ask &ask = m_items[index];
    ask.end = end;
    // Other kinds may be ended here too, but only a call leaves a span.
    if (std::holds_alternative<Call>(ask.kind)) {
        if (m_callSpans.size() > keptCallSpans) {
            m_callSpans = m_callSpans.mid(m_callSpans.size() - keptCallSpans);
        }
        m_callSpans.append(Span {ask.start, end});
        Q_EMIT callSpansChanged();
    }
    if (ask.answer) {
        // Copied first, because ask refers into the list and is no longer valid once removeAt()
        // has run.
        const Ask finished = ask;
        m_items.removeAt(index);
        record(finished, *finished.answer);
    }
    Q_EMIT itemsChanged();
}

// Stores the answer under the question's key, if it has one, then settles the question in one of
// three ways. No project means not work, and it is dropped without counting time. With a project
// but no end it stays queued until endCall(). With both it is recorded at once.
void Asks::answer(const QUuid &id, const std::optional<QUuid> &project)
{
    const qsizetype index = indexOf(id);
    if (index < 0) {
        return;
    }
    if (const auto key = keyOf(m_items.at(index).kind)) {
        remember(*key, project);
    }
    if (!project) {
        m_items.removeAt(index);
    } else if (!m_items.at(index).end) {
        m_items[index].answer = project;
    } else {
        const Ask finished = m_items.takeAt(index);
        record(finished, *project);
    }
    Q_EMIT itemsChanged();
}

void Asks::record(const Ask &ask, const QUuid &project)
{
    // The limit itself counts: 60,000 ms is recorded, 59,999 ms is not. A shorter question has
    // already left the queue and simply adds no time.
    if (!ask.end || ask.start.msecsTo(*ask.end) < qint64(shortestCountedSeconds * 1000) || !m_addTime) {
        return;
    }
    QString bundleID;
    QString appName;
    if (const auto *call = std::get_if<Call>(&ask.kind)) {
        bundleID = call->bundleID;
        appName = tr("%1 call").arg(call->source);
    } else if (const auto *event = std::get_if<Event>(&ask.kind)) {
        bundleID = QStringLiteral("com.apple.iCal");
        appName = event->title;
    } else if (const auto *work = std::get_if<Work>(&ask.kind)) {
        bundleID = work->bundleID;
        appName = work->title;
    } else if (const auto *phone = std::get_if<Phone>(&ask.kind)) {
        bundleID = QStringLiteral("com.apple.FaceTime");
        appName = tr("Call with %1").arg(phone->name.value_or(phone->number));
    }
    m_addTime(project, bundleID, appName, ask.start, *ask.end);
}

bool Asks::wasInCall(const QDateTime &from, const QDateTime &to) const
{
    QList<Span> spans = m_callSpans;
    for (const Ask &ask : m_items) {
        // Calls without an end have no entry in m_callSpans yet, so they are taken from the queue.
        if (std::holds_alternative<Call>(ask.kind) && !ask.end) {
            // A running call reaches as far as any question can.
            spans.append(Span {ask.start, QDateTime()});
        }
    }
    for (const Span &span : std::as_const(spans)) {
        const QDateTime end = span.end.isValid() ? std::min(to, span.end) : to;
        const QDateTime start = std::max(from, span.start);
        // Each span is tested alone; overlaps are not added up. For a call from 10:00 to 10:20, a
        // range starting at 10:19:30 overlaps by 30 seconds and counts, one starting at 10:19:40
        // does not. Without overlap the difference is zero or negative.
        if (start.msecsTo(end) >= qint64(callOverlapSeconds * 1000)) {
            return true;
        }
    }
    return false;
}

int Asks::phoneCallsToSort() const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(), [](const Ask &ask) {
        return std::holds_alternative<Phone>(ask.kind) && !ask.answer;
    }));
}

void Asks::remember(const QString &key, const std::optional<QUuid> &project)
{
    QVariantMap answers = storedAnswers(m_settings);
    // Replaces an earlier answer for the same key.
    answers.insert(key, project ? project->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("none"));
    m_settings->setValue(answersKey, answers);
}

std::optional<QString> Asks::rememberedAnswer(const QString &key) const
{
    const QVariantMap answers = storedAnswers(m_settings);
    const auto found = answers.constFind(key);
    if (found == answers.constEnd()) {
        // No value means the question was not answered before, which differs from a stored "none".
        return std::nullopt;
    }
    return found.value().toString();
}

} // namespace wl

#include "moc_Asks.cpp"
