/*
 * Checks how the front application is turned into a place and a label. A project named in the
 * window title is answered at once; otherwise a scriptable application is asked a series of
 * questions, and the window is the fallback. The fixture connects a Places reader to simulated
 * windows, open files and scripting and to a clock the tests move. A test sets the window and the
 * replies, starts a reading, and compares the result with the questions asked and the lines
 * logged. Scripted answers come back through the event loop, so those tests must let it run.
 */
#include "watchers/PlaceReaderClient.h"
#include "watchers/Places.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/sim/SimServices.h"
#include "platform/sim/SimWorkspace.h"

#include <QMutex>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// What one callback delivered, and whether it ran on the application's main thread.
struct Reading
{
    std::optional<Place> place;
    std::optional<QString> label;
    bool onMainThread = false;
};

ScriptReply value(const QString &text)
{
    return {ScriptReply::Status::Ok, text, 0};
}

ScriptReply failure(int code)
{
    return {ScriptReply::Status::Failed, {}, code};
}

// The handler's default reply, so a test sets up only the questions its application understands.
const ScriptReply notUnderstood = failure(-1708);
// A successful reply with empty text. Unlike notUnderstood it shows that the application knows the
// question, which decides whether it is asked for a document name and whether it is asked again.
const ScriptReply nothing = value({});

class PlacesTest : public ::testing::Test
{
protected:
    PlacesTest()
    {
        // The sink captures this fixture, so the destructor has to put the previous one back
        // before the members go away.
        previousSink = setLogSink([this](const QString &line) {
            QMutexLocker locker(&mutex);
            logged.append(line);
        });
        // Stands in for the application: it notes the question and looks up the reply. The lock
        // allows it to be called from another thread than the one running the test.
        scripting.setHandler([this](const QString &bundleID, const QString &script, int timeout) {
            const QString question = questionIn(script);
            QMutexLocker locker(&mutex);
            asked.append(question);
            EXPECT_EQ(bundleID, app.bundleID);
            // In milliseconds, matching the one second written into the script itself.
            EXPECT_EQ(timeout, 1000);
            return replies.value(question, notUnderstood);
        });
        // Only this identifier is scriptable. A test changes app.bundleID to get an application
        // that can't be asked.
        reader.setScriptableCheck([](const RunningApp &running) {
            return running.bundleID == QStringLiteral("com.example.Sketcher");
        });
    }

    ~PlacesTest() override { setLogSink(previousSink); }

    static QString questionIn(const QString &script)
    {
        // Relies on the exact wording of Places::documentScript: from "to set f to (path of front
        // document)" it takes "path of front document". Without a match the result is an empty
        // string, and the handler then replies notUnderstood.
        static const QRegularExpression pattern(QStringLiteral(" to set f to \\((.*)\\)\n"));
        return pattern.match(script).captured(1);
    }

    void reply(const QString &question, const ScriptReply &answer)
    {
        QMutexLocker locker(&mutex);
        replies.insert(question, answer);
    }

    QStringList takeAsked()
    {
        QMutexLocker locker(&mutex);
        // Emptying the list means the next call shows just the questions asked since this one.
        return std::exchange(asked, {});
    }

    QStringList takeLogged()
    {
        QMutexLocker locker(&mutex);
        return std::exchange(logged, {});
    }

    // Reads the place and waits for the one answer.
    Reading read()
    {
        int calls = 0;
        Reading reading;
        // Writes into locals by reference, so read() must not return before the answer has come.
        reader.readPlace(app, [&](const std::optional<Place> &place, const std::optional<QString> &label) {
            ++calls;
            reading = {place, label, QThread::currentThread() == qApp->thread()};
        });
        // Runs the event loop until the answer is delivered. An answer given inside readPlace has
        // already raised the count, and the wait ends at once.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return calls > 0;
        }));
        // One more round of events gives a wrongly repeated answer the chance to arrive before the
        // count is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        return reading;
    }

    void focus(const QString &title, const QString &document = {})
    {
        WindowInfo window;
        // The window has to belong to the application being read.
        window.pid = app.pid;
        window.title = title;
        window.document = document;
        windows.setFocusedWindow(window);
    }

    QMutex mutex;
    QStringList asked;
    QStringList logged;
    QHash<QString, ScriptReply> replies;
    LogSink previousSink;
    RunningApp app {QStringLiteral("com.example.Sketcher"), QStringLiteral("Sketcher"), 77, true};
    TestClock clock;
    SimWindows windows;
    SimOpenFiles openFiles;
    SimScripting scripting;
    // Declared last so that it is destroyed first, while the services it points to still exist.
    Places reader {&windows, &openFiles, &scripting, &clock};
};

TEST_F(PlacesTest, AProjectInTheWindowIsAnsweredAtOnceWithoutAsking)
{
    focus(QStringLiteral("Sketcher - Brand Cut.prproj"));
    bool called = false;
    reader.readPlace(app, [&](const std::optional<Place> &place, const std::optional<QString> &label) {
        called = true;
        // The application's name in front and the extension behind are both stripped from the
        // title.
        EXPECT_EQ(place, Place::project(QStringLiteral("Brand Cut")));
        EXPECT_EQ(label, QStringLiteral("Brand Cut"));
    });
    // The event loop hasn't run yet, so the callback must have been made inside the call.
    EXPECT_TRUE(called) << "before readPlace returns";
    EXPECT_TRUE(scripting.askedScripts().isEmpty());
    EXPECT_EQ(takeLogged(), QStringList {QStringLiteral("com.example.Sketcher: project(\"Brand Cut\")")});
}

TEST_F(PlacesTest, AnApplicationThatCannotBeScriptedIsReadFromItsWindow)
{
    app.bundleID = QStringLiteral("org.gnome.TextEditor");
    focus(QStringLiteral("notes.txt"), QStringLiteral("/srv/jobs/Film/notes.txt"));
    const Reading reading = read();
    EXPECT_EQ(reading.place, Place::folder(QStringLiteral("/srv/jobs/Film")));
    EXPECT_TRUE(scripting.askedScripts().isEmpty());
    EXPECT_EQ(takeLogged(), QStringList {QStringLiteral("org.gnome.TextEditor: folder(\"/srv/jobs/Film\")")});

    // With no window and no scripting there is nothing left to read, which is still answered and
    // logged.
    windows.setFocusedWindow(std::nullopt);
    EXPECT_EQ(read().place, std::nullopt);
    EXPECT_EQ(takeLogged(), QStringList {QStringLiteral("org.gnome.TextEditor: nothing")});
}

TEST_F(PlacesTest, AScriptedAnswerBecomesAPlaceAndItsQuestionIsAskedFirstNextTime)
{
    // This is the third path question. The first gets the default notUnderstood and the second an
    // empty answer, and neither stops the search.
    reply(QStringLiteral("path of front document"), value(QStringLiteral("/srv/jobs/Film/cut.psd")));
    reply(QStringLiteral("full name of active document"), nothing);

    const Reading reading = read();
    EXPECT_EQ(reading.place, Place::folder(QStringLiteral("/srv/jobs/Film")));
    EXPECT_EQ(reading.label, QStringLiteral("cut.psd"));
    EXPECT_TRUE(reading.onMainThread);
    EXPECT_EQ(takeAsked(), Places::documentPathQueries().mid(0, 3));
    EXPECT_EQ(takeLogged(),
              QStringList {QStringLiteral("com.example.Sketcher: /srv/jobs/Film/cut.psd \u2192 folder(\"/srv/jobs/Film\")")});

    // The question that worked is now tried first, and as it answers again no other is needed.
    read();
    EXPECT_EQ(takeAsked(), QStringList {QStringLiteral("path of front document")});
}

TEST_F(PlacesTest, AnUnsavedDocumentIsNamedWhenTheApplicationAnswersWithoutAPath)
{
    // The application understands the path questions but has no path to give, which is the sign of
    // an unsaved document. Only then do the name questions follow.
    for (const QString &question : Places::documentPathQueries()) {
        reply(question, nothing);
    }
    reply(QStringLiteral("name of active document"), value(QStringLiteral("Sketch")));

    const Reading reading = read();
    EXPECT_EQ(reading.place, Place::newFile());
    EXPECT_EQ(reading.label, QStringLiteral("Sketch"));
    // The first name question isn't understood and the second one gives "Sketch", so two of them
    // are asked.
    EXPECT_EQ(takeAsked(), Places::documentPathQueries() + Places::documentNameQueries().mid(0, 2));
    EXPECT_EQ(takeLogged(), QStringList {QStringLiteral("com.example.Sketcher: unsaved Sketch \u2192 newFile")});
}

TEST_F(PlacesTest, ATimeOutPausesTheApplicationForTwoMinutes)
{
    // The second question times out. The rest are skipped, since each could cost another full
    // wait, and the window supplies the place.
    reply(QStringLiteral("full name of active document"), failure(-1712));
    focus(QStringLiteral("notes.txt"), QStringLiteral("/srv/jobs/Film/notes.txt"));

    EXPECT_EQ(read().place, Place::folder(QStringLiteral("/srv/jobs/Film")));
    EXPECT_EQ(takeAsked(), Places::documentPathQueries().mid(0, 2)) << "the third question is not asked";
    EXPECT_EQ(takeLogged(),
              QStringList({QStringLiteral("com.example.Sketcher: didn't answer in time; asking again in two minutes"),
                           QStringLiteral("com.example.Sketcher: folder(\"/srv/jobs/Film\")")}));

    // 119 seconds is still within the pause of 120, so no question is asked but the window is
    // still read.
    clock.advance(119);
    EXPECT_EQ(read().place, Place::folder(QStringLiteral("/srv/jobs/Film")));
    EXPECT_TRUE(takeAsked().isEmpty());

    // Now 121 seconds have passed. Asking starts again from the first question and stops at the
    // same time-out.
    clock.advance(2);
    read();
    EXPECT_EQ(takeAsked(), Places::documentPathQueries().mid(0, 2));
}

TEST_F(PlacesTest, NotAllowedFallsBackToTheWindowWithoutAPause)
{
    // A refusal can come as an error code or as a status without one. Both end the questions after
    // the first. The clock stands still between the two passes, so the second one being asked
    // shows that a refusal starts no pause.
    for (const ScriptReply &refusal : {failure(-1743), ScriptReply {ScriptReply::Status::NotAvailable, {}, 0}}) {
        reply(QStringLiteral("file path of current document"), refusal);
        focus(QStringLiteral("notes.txt"), QStringLiteral("/srv/jobs/Film/notes.txt"));
        EXPECT_EQ(read().place, Place::folder(QStringLiteral("/srv/jobs/Film")));
        EXPECT_EQ(takeAsked(), QStringList {QStringLiteral("file path of current document")});
        EXPECT_EQ(takeLogged().constFirst(), QStringLiteral("com.example.Sketcher: not allowed to ask (Automation)"));
    }
}

TEST_F(PlacesTest, AnApplicationThatUnderstandsNoQuestionIsNotAskedAgain)
{
    read();
    // Nothing was understood, so the name questions aren't tried.
    EXPECT_EQ(takeAsked(), Places::documentPathQueries());
    read();
    // The application is remembered as one that can't answer, even though the clock hasn't moved.
    EXPECT_TRUE(takeAsked().isEmpty());
}

TEST_F(PlacesTest, AnApplicationWithALearnedQuestionIsAskedAgainAfterNotUnderstanding)
{
    reply(QStringLiteral("path of document 1"), value(QStringLiteral("/Untitled 3")));
    EXPECT_EQ(read().label, QStringLiteral("Untitled 3"));
    // Drops the questions of the learning round so that the next count starts from zero.
    takeAsked();

    // From here on no question is understood, which would silence an application that had never
    // answered.
    reply(QStringLiteral("path of document 1"), notUnderstood);
    read();
    EXPECT_EQ(takeAsked().size(), 5);
    read();
    EXPECT_EQ(takeAsked().size(), 5) << "it knew a question once, so it stays askable";
}

TEST_F(PlacesTest, EveryReadingIsAnsweredOnceInOrder)
{
    reply(QStringLiteral("file path of current document"), value(QStringLiteral("/srv/a/one.txt")));
    QList<std::optional<Place>> answers;
    // The readings are all started before the event loop runs, so they wait side by side and none
    // may be merged into another.
    for (int index = 0; index < 3; ++index) {
        reader.readPlace(app, [&](const std::optional<Place> &place, const std::optional<QString> &) {
            answers.append(place);
        });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return answers.size() >= 3;
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.size(), 3);
}

TEST(ScriptAnswers, ParsedIntoPlaces)
{
    const QString home = homeFolder();
    // Edge cases of the answer text: the extension is matched in any case, a file directly on the
    // Desktop gives a label but no place, and a path with no folder, like a bare name, means an
    // unsaved document. A Lightroom window title is cut at the application's name, leaving "Travel
    // 2025".
    const struct
    {
        QString answer;
        PlaceReading reading;
    } cases[] = {
        {QStringLiteral("/srv/jobs/Film/cut.psd"), {Place::folder(QStringLiteral("/srv/jobs/Film")), QStringLiteral("cut.psd")}},
        {QStringLiteral("/srv/jobs/Film/Brand Cut.PRPROJ"), {Place::project(QStringLiteral("Brand Cut")), QStringLiteral("Brand Cut")}},
        {home + QStringLiteral("/Desktop/note.txt"), {std::nullopt, QStringLiteral("note.txt")}},
        {QStringLiteral("/Untitled 3"), {Place::newFile(), QStringLiteral("Untitled 3")}},
        {QStringLiteral("Sketch"), {Place::newFile(), QStringLiteral("Sketch")}},
        {QStringLiteral("/Travel 2025 - Adobe Photoshop Lightroom Classic - Library"),
         {Place::project(QStringLiteral("Travel 2025")), QStringLiteral("Travel 2025")}},
        {QStringLiteral("/srv/Cat.lrcat"), {Place::project(QStringLiteral("Cat")), QStringLiteral("Cat")}},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(Places::parseScriptAnswer(entry.answer), entry.reading) << entry.answer.toStdString();
    }
}

TEST(ScriptAnswers, RepliesClassified)
{
    using Kind = ScriptAnswer::Kind;
    // An empty text and the literal "missing value" both count as no value. Failure codes outside
    // the listed groups, here -1728 and 0, are treated the same way, so the search goes on. A
    // NotAllowed or TimedOut status decides by itself, without a code.
    const struct
    {
        ScriptReply reply;
        Kind kind;
    } cases[] = {
        {value(QStringLiteral("/a/b")), Kind::Value},
        {value(QStringLiteral("missing value")), Kind::Nothing},
        {value({}), Kind::Nothing},
        {failure(-1708), Kind::NotUnderstood}, {failure(-1764), Kind::NotUnderstood},
        {failure(-2740), Kind::NotUnderstood}, {failure(-2741), Kind::NotUnderstood},
        {failure(-2753), Kind::NotUnderstood},
        {failure(-1743), Kind::NotAllowed}, {failure(-1744), Kind::NotAllowed},
        {failure(-1712), Kind::TimedOut},
        {failure(-1728), Kind::Nothing}, {failure(0), Kind::Nothing},
        {{ScriptReply::Status::NotAllowed, {}, 0}, Kind::NotAllowed},
        {{ScriptReply::Status::TimedOut, {}, 0}, Kind::TimedOut},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(Places::classify(entry.reply).kind, entry.kind) << entry.reply.errorCode;
    }
}

TEST(ScriptAnswers, TheQuestionScriptQuotesTheIdentifier)
{
    // A bare quote would end the string in the script early, so quotes and backslashes get a
    // backslash in front. The try block returns a POSIX path when the value can be turned into one
    // and its plain text otherwise, which is how names come through.
    EXPECT_EQ(Places::documentScript(QStringLiteral("path of front document"), QStringLiteral("com.ex\"a\\mple")),
              QStringLiteral("with timeout of 1 seconds\n"
                             "    tell application id \"com.ex\\\"a\\\\mple\" to set f to (path of front document)\n"
                             "end timeout\n"
                             "try\n"
                             "    return POSIX path of f\n"
                             "on error\n"
                             "    return f as text\n"
                             "end try"));
}

// A tracker stand-in that records what the reader asks of it.
class RecordingClient : public QObject, public PlaceReaderClient
{
public:
    bool reading() const override { return m_reading; }
    void setReading(bool reading) override { m_reading = reading; }
    bool readAgain() const override { return m_readAgain; }
    void setReadAgain(bool again) override { m_readAgain = again; }
    void applyPlace(const std::optional<Place> &place, const std::optional<QString> &, const RunningApp &app,
                    const QDateTime &now) override
    {
        // Puts the place, application and time into one string, so comparing the list checks the
        // arguments and the order of calls together.
        calls.append(QStringLiteral("apply ") + (place ? place->description() : QStringLiteral("none")) + QLatin1Char(' ')
                     + app.bundleID + QLatin1Char(' ') + now.toString(Qt::ISODate));
    }
    void evaluate(const QDateTime &) override { calls.append(QStringLiteral("evaluate")); }
    void finishRead(const std::optional<Place> &place, const std::optional<QString> &, const RunningApp &) override
    {
        calls.append(QStringLiteral("finish ") + (place ? place->description() : QStringLiteral("none")));
        // The client's own list dies with it; this one can still be read afterwards.
        if (outside) {
            outside->append(calls.constLast());
        }
    }

    // Starts as if a reading were under way, so a test can see the reader clear it.
    bool m_reading = true;
    bool m_readAgain = false;
    QStringList calls;
    QStringList *outside = nullptr; // outlives the client
};

TEST_F(PlacesTest, TheTrackerSettlesAPlaceToldAtOnceAndHearsLaterOfAScriptedOne)
{
    RecordingClient client;
    client.m_readAgain = true;
    focus(QStringLiteral("Brand Cut.aep"));
    reader.readPlace(app, &client, &client);
    // A place known at once is applied and evaluated directly, without finishRead. The time is the
    // test clock's starting time.
    EXPECT_EQ(client.calls, QStringList({QStringLiteral("apply project(\"Brand Cut\") com.example.Sketcher 2026-03-02T09:00:00Z"),
                                         QStringLiteral("evaluate")}));
    EXPECT_FALSE(client.m_reading);
    EXPECT_FALSE(client.m_readAgain);

    client.calls.clear();
    // This title names no project, so the reader has to ask the application.
    focus(QStringLiteral("Sketcher"));
    reply(QStringLiteral("file path of current document"), value(QStringLiteral("/Untitled 1")));
    reader.readPlace(app, &client, &client);
    // A scripted answer may not reach the client before the event loop runs.
    EXPECT_TRUE(client.calls.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !client.calls.isEmpty();
    }));
    EXPECT_EQ(client.calls, QStringList {QStringLiteral("finish newFile")});
}

TEST_F(PlacesTest, AClientThatIsGoneHearsNothing)
{
    reply(QStringLiteral("file path of current document"), value(QStringLiteral("/Untitled 1")));
    QStringList heard;
    auto client = std::make_unique<RecordingClient>();
    client->outside = &heard;
    reader.readPlace(app, client.get(), client.get());
    // The client goes away while its reading is still waiting for an answer.
    client.reset();
    bool later = false;
    // A second reading marks the time: once its answer is here, the earlier one would have been
    // delivered too.
    reader.readPlace(app, [&](const std::optional<Place> &, const std::optional<QString> &) {
        later = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return later;
    }));
    EXPECT_TRUE(heard.isEmpty());
}

} // namespace
