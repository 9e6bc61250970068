/*
 * Finds what is open in an application by two routes. readPlace() reads the front window and
 * finishes at once if that names a project or the application can't be scripted. Otherwise
 * askScriptableApp() runs on the serial queue and tries one phrase after another. Its result
 * returns to this object's thread as a queued call, either the script's answer through deliver()
 * or a new window reading through answerFromWindow(). The destructor stops this chain through
 * m_closing, which both threads read.
 */
#include "Places.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "watchers/PlaceReaderClient.h"
#include "watchers/Scriptability.h"

#include <QThread>

namespace wl {

namespace {

const QString lightroomSuffix = QStringLiteral(" - Adobe Photoshop Lightroom Classic");
const QString arrow = QStringLiteral(" \u2192 ");

QString describe(const std::optional<Place> &place)
{
    return place ? place->description() : QStringLiteral("nothing");
}

// Backslashes are doubled before quotes are escaped. In the other order the backslash added for a
// quote would itself be doubled, and the quote would then end the literal early.
QString appleScriptString(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool defaultScriptable(const RunningApp &app)
{
    const QString location = applicationLocation(app.bundleID);
    return !location.isEmpty() && isScriptable(location);
}

} // namespace

struct Places::ScriptState
{
    // By bundle id, the question that last gave a value; it is asked first next time.
    QHash<QString, QString> learnedQueries;
    // By bundle id, the time until which no script is sent after a time-out.
    QHash<QString, QDateTime> retryAfter;
    // Bundle ids of applications that understood none of the path questions. Nothing removes an
    // entry, so it holds for the life of this reader.
    QSet<QString> cannotSay;
};

Places::Places(const Windows *windows, const OpenFiles *openFiles, Scripting *scripting, const Clock *clock,
               QObject *parent)
    : QObject(parent)
    , m_windows(windows)
    , m_openFiles(openFiles)
    , m_scripting(scripting)
    , m_clock(clock)
    , m_scriptable(defaultScriptable)
    , m_script(std::make_unique<ScriptState>())
{
}

Places::~Places()
{
    // Questions still queued end without asking; the one running now ends within its time-out.
    m_closing = true;
    // The flag has to be set before this, because a question looks at it when it starts and before
    // each phrase. The queue goes while the members its work uses still exist.
    m_queue.reset();
}

void Places::setScriptableCheck(ScriptableCheck check)
{
    // An empty check brings the default back, so m_scriptable can be called without a test.
    m_scriptable = check ? std::move(check) : ScriptableCheck(defaultScriptable);
}

const QStringList &Places::documentPathQueries()
{
    static const QStringList queries {
        QStringLiteral("file path of current document"),
        QStringLiteral("full name of active document"),
        QStringLiteral("path of front document"),
        QStringLiteral("file of front document"),
        QStringLiteral("path of document 1"),
    };
    return queries;
}

const QStringList &Places::documentNameQueries()
{
    static const QStringList queries {
        QStringLiteral("name of current document"),
        QStringLiteral("name of active document"),
        QStringLiteral("name of front document"),
        QStringLiteral("name of document 1"),
    };
    return queries;
}

// The question is inserted as it stands, so it must be valid script; only the bundle id is quoted.
// The application is asked outside the try block, so its own errors end the script and reach
// classify(). The try block covers only the conversion, and a value without a POSIX path is
// returned as text.
QString Places::documentScript(const QString &question, const QString &bundleID)
{
    const QStringList lines {
        QStringLiteral("with timeout of 1 seconds"),
        QStringLiteral("    tell application id ") + appleScriptString(bundleID) + QStringLiteral(" to set f to (")
            + question + QLatin1Char(')'),
        QStringLiteral("end timeout"),
        QStringLiteral("try"),
        QStringLiteral("    return POSIX path of f"),
        QStringLiteral("on error"),
        QStringLiteral("    return f as text"),
        QStringLiteral("end try"),
    };
    return lines.join(QLatin1Char('\n'));
}

ScriptAnswer Places::classify(const ScriptReply &reply)
{
    using Kind = ScriptAnswer::Kind;
    switch (reply.status) {
    case ScriptReply::Status::Ok:
        if (reply.text.isEmpty() || reply.text == QStringLiteral("missing value")) {
            return {Kind::Nothing, {}};
        }
        return {Kind::Value, reply.text};
    case ScriptReply::Status::NotAllowed:
    case ScriptReply::Status::NotAvailable:
        return {Kind::NotAllowed, {}};
    case ScriptReply::Status::TimedOut:
        return {Kind::TimedOut, {}};
    case ScriptReply::Status::Failed:
        break;
    }
    // The groups follow what askScriptableApp() does next. A question not understood leads to the
    // next phrase and doesn't count as an answer, a refusal ends the round, and a time-out also
    // starts a pause. An unlisted code becomes Nothing, which does count as an answer and so keeps
    // the application out of cannotSay.
    switch (reply.errorCode) {
    case -1708:
    case -1764:
    case -2740:
    case -2741:
    case -2753:
        return {Kind::NotUnderstood, {}};
    case -1743:
    case -1744:
        return {Kind::NotAllowed, {}};
    case -1712:
        return {Kind::TimedOut, {}};
    default:
        return {Kind::Nothing, {}};
    }
}

PlaceReading Places::parseScriptAnswer(const QString &answer)
{
    // The slash in front of a bare document name is dropped, so "/Summer" followed by
    // lightroomSuffix gives the project Summer.
    const QString trimmed = answer.startsWith(QLatin1Char('/')) ? answer.mid(1) : answer;
    const qsizetype lightroom = trimmed.indexOf(lightroomSuffix);
    if (lightroom >= 0) {
        const QString catalogue = trimmed.left(lightroom);
        return {Place::project(catalogue), catalogue};
    }
    const QString name = lastPathComponent(answer);
    if (hasProjectExtension(answer)) {
        // Only the last extension goes, so a project file named Film.v2 plus its extension keeps
        // the name Film.v2.
        const QString project = name.left(name.lastIndexOf(QLatin1Char('.')));
        return {Place::project(project), project};
    }
    // Without a leading slash or a second component there is no folder to report, so the answer
    // counts as a new file labelled with its name.
    if (!answer.startsWith(QLatin1Char('/')) || FolderPaths::componentCount(answer) < 2) {
        return {Place::newFile(), name};
    }
    const QString parent = withoutLastPathComponent(answer);
    if (isGenericFolder(parent)) {
        // A generic folder doesn't tell what is being worked on, so only the label is kept.
        return {std::nullopt, name};
    }
    return {Place::folder(parent), name};
}

void Places::readPlace(const RunningApp &app, PlaceReaderClient *client, QObject *clientObject)
{
    // client is a bare pointer and its lifetime is judged by clientObject, so the two must live
    // and die together. With a null clientObject the guard is empty from the start and client is
    // never told.
    const QPointer<QObject> guard(clientObject);
    // Set just before readPlace returns: an answer delivered earlier was told at once.
    auto returned = std::make_shared<bool>(false);
    readPlace(
        app,
        [this, app, client, guard, returned](const std::optional<Place> &place, const std::optional<QString> &label) {
            if (!guard) {
                return;
            }
            if (*returned) {
                client->finishRead(place, label, app);
                return;
            }
            const QDateTime now = m_clock->now();
            // Cleared before the place is applied, so an evaluation started from here finds no
            // reading outstanding.
            client->setReading(false);
            client->applyPlace(place, label, app, now);
            if (client->readAgain()) {
                // Cleared before evaluate(), so a request made during that evaluation isn't wiped
                // out.
                client->setReadAgain(false);
                client->evaluate(now);
            }
        },
        clientObject);
    *returned = true;
}

void Places::readPlace(const RunningApp &app, const Completion &completion, QObject *context)
{
    const QPointer<QObject> guard(context);
    // A null QPointer can't tell a context that was never given from one that has been destroyed,
    // so this is noted separately.
    const bool guarded = context != nullptr;
    const Completion guardedCompletion = [completion, guard, guarded](const std::optional<Place> &place,
                                                                       const std::optional<QString> &label) {
        if (guarded && !guard) {
            return;
        }
        completion(place, label);
    };

    const QString bundleID = app.bundleID;
    const PlaceReading window = readWindowPlace(*m_windows, *m_openFiles, app);
    // Only a project ends the search here. A folder, a new file or nothing still gives way to the
    // application's own answer.
    if (window.place && window.place->kind == Place::Kind::Project) {
        logLine(bundleID + QStringLiteral(": ") + describe(window.place));
        guardedCompletion(window.place, window.label);
        return;
    }
    if (m_scripting && m_scriptable(app)) {
        if (!m_queue) {
            m_queue = std::make_unique<SerialQueue>(QStringLiteral("worklark.places.script"));
        }
        // The application and the completion are copied, since the caller's references may end
        // once readPlace() returns.
        m_queue->async([this, bundleID, app, guardedCompletion] {
            askScriptableApp(bundleID, app, guardedCompletion);
        });
        return;
    }
    logLine(bundleID + QStringLiteral(": ") + describe(window.place));
    guardedCompletion(window.place, window.label);
}

void Places::deliver(const Completion &completion, const PlaceReading &reading)
{
    // Posted to the thread this object lives in; Qt drops the call if the object is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [completion, reading] {
            completion(reading.place, reading.label);
        },
        Qt::QueuedConnection);
}

void Places::answerFromWindow(const RunningApp &app, const Completion &completion)
{
    // The window is read on the main thread, never on the script queue.
    QMetaObject::invokeMethod(
        this,
        [this, app, completion] {
            // Read anew, so the place is that of the window now and not from before the questions
            // were asked.
            const PlaceReading window = readWindowPlace(*m_windows, *m_openFiles, app);
            logLine(app.bundleID + QStringLiteral(": ") + describe(window.place));
            completion(window.place, window.label);
        },
        Qt::QueuedConnection);
}

ScriptAnswer Places::runDocumentQuery(const QString &question, const QString &bundleID) const
{
    return classify(m_scripting->ask(bundleID, documentScript(question, bundleID), questionTimeoutMilliseconds));
}

void Places::askScriptableApp(const QString &bundleID, const RunningApp &app, const Completion &completion)
{
    using Kind = ScriptAnswer::Kind;
    if (m_closing) {
        return;
    }
    ScriptState &state = *m_script;
    if (state.cannotSay.contains(bundleID)) {
        answerFromWindow(app, completion);
        return;
    }
    const auto pause = state.retryAfter.constFind(bundleID);
    if (pause != state.retryAfter.constEnd() && *pause > m_clock->now()) {
        answerFromWindow(app, completion);
        return;
    }

    QStringList questions;
    if (const auto learned = state.learnedQueries.constFind(bundleID); learned != state.learnedQueries.constEnd()) {
        questions.append(*learned);
    }
    questions.append(documentPathQueries());
    // The first occurrence stays, which moves the learned question to the front: with the third
    // phrase learned the order is 3, 1, 2, 4, 5.
    questions.removeDuplicates();

    // Set when the application understood a phrase but had no path to give. It decides between
    // asking for an unsaved document's name and giving up on the application.
    bool answered = false;
    for (const QString &question : std::as_const(questions)) {
        if (m_closing) {
            return;
        }
        const ScriptAnswer answer = runDocumentQuery(question, bundleID);
        switch (answer.kind) {
        case Kind::NotUnderstood:
            continue;
        case Kind::Nothing:
            answered = true;
            continue;
        // The refusal isn't remembered, so permission given later takes effect at the next
        // reading.
        case Kind::NotAllowed:
            logLine(bundleID + QStringLiteral(": not allowed to ask (Automation)"));
            answerFromWindow(app, completion);
            return;
        case Kind::TimedOut:
            // A time-out at 12:00:00 keeps scripts away until 12:02:00; readings in between come
            // from the window.
            state.retryAfter.insert(bundleID, m_clock->now().addSecs(pauseAfterTimeoutSeconds));
            logLine(bundleID + QStringLiteral(": didn't answer in time; asking again in two minutes"));
            answerFromWindow(app, completion);
            return;
        case Kind::Value: {
            state.learnedQueries.insert(bundleID, question);
            const PlaceReading reading = parseScriptAnswer(answer.text);
            logLine(bundleID + QStringLiteral(": ") + answer.text + arrow + describe(reading.place));
            deliver(completion, reading);
            return;
        }
        }
    }

    if (answered) {
        // The application answers but has no saved document: ask for the unsaved one's name.
        for (const QString &question : documentNameQueries()) {
            if (m_closing) {
                return;
            }
            const ScriptAnswer answer = runDocumentQuery(question, bundleID);
            if (answer.kind == Kind::Value) {
                logLine(bundleID + QStringLiteral(": unsaved ") + answer.text + arrow + Place::newFile().description());
                deliver(completion, {Place::newFile(), answer.text});
                return;
            }
        }
    } else if (!state.learnedQueries.contains(bundleID)) {
        // Reached only when no phrase was understood and none ever gave a value. An application
        // with a learned question is asked again next time.
        state.cannotSay.insert(bundleID);
    }
    answerFromWindow(app, completion);
}

} // namespace wl

#include "moc_Places.cpp"
