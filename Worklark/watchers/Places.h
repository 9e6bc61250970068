#pragma once

#include "datastore/Place.h"
#include "platform/Services.h"
#include "platform/Workspace.h"
#include "watchers/SerialQueue.h"
#include "watchers/WindowPlace.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace wl {

class Clock;
class OpenFiles;
class PlaceReaderClient;
class Scripting;
class Windows;

// The outcome of one question asked of an application by script.
struct ScriptAnswer
{
    enum class Kind {
        Value,         // a non-empty text
        Nothing,       // no text, or an error that says nothing more
        NotUnderstood, // the application does not know the question
        NotAllowed,    // the user has not allowed this program to ask it
        TimedOut,      // no answer within the time-out
    };

    Kind kind = Kind::Nothing;
    QString text;

    bool operator==(const ScriptAnswer &) const = default;
};

// The open-place reader: finds what is open in the front application, first
// from its front window and the files it holds open, then, when that names no
// project and the application can be scripted, by asking the application for
// its front document. Questions run one at a time on a queue of their own;
// every answer is handed back on the main thread and written to the places log.
class Places : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(const std::optional<Place> &place, const std::optional<QString> &label)>;
    using ScriptableCheck = std::function<bool(const RunningApp &app)>;

    static constexpr int questionTimeoutMilliseconds = 1000;
    static constexpr int pauseAfterTimeoutSeconds = 120;

    // The services must outlive the reader.
    Places(const Windows *windows, const OpenFiles *openFiles, Scripting *scripting, const Clock *clock,
           QObject *parent = nullptr);
    ~Places() override;

    // The tracker's reading. A place told at once is settled before this
    // returns (reading cleared, applyPlace, evaluate again when asked); a place
    // that needs the application's answer comes later through finishRead.
    // Nothing is called once clientObject is gone.
    void readPlace(const RunningApp &app, PlaceReaderClient *client, QObject *clientObject);

    // The completion runs exactly once on the main thread, sometimes before
    // readPlace returns; not at all when context is given and gone by then.
    void readPlace(const RunningApp &app, const Completion &completion, QObject *context = nullptr);

    // Whether an application may be asked by script; by default, whether its
    // desktop entry says so.
    void setScriptableCheck(ScriptableCheck check);

    static const QStringList &documentPathQueries();
    static const QStringList &documentNameQueries();
    // The script that asks the application with that bundle identifier the question.
    static QString documentScript(const QString &question, const QString &bundleID);
    static ScriptAnswer classify(const ScriptReply &reply);
    // A document path (or "/" and a document's name) turned into a place and a label.
    static PlaceReading parseScriptAnswer(const QString &answer);

private:
    struct ScriptState;

    void askScriptableApp(const QString &bundleID, const RunningApp &app, const Completion &completion);
    void answerFromWindow(const RunningApp &app, const Completion &completion);
    ScriptAnswer runDocumentQuery(const QString &question, const QString &bundleID) const;
    void deliver(const Completion &completion, const PlaceReading &reading);

    const Windows *m_windows;
    const OpenFiles *m_openFiles;
    Scripting *m_scripting;
    const Clock *m_clock;
    ScriptableCheck m_scriptable;
    std::unique_ptr<ScriptState> m_script; // touched on the script queue only
    std::atomic<bool> m_closing {false};
    std::unique_ptr<SerialQueue> m_queue; // made on first use, on the main thread
};

} // namespace wl
