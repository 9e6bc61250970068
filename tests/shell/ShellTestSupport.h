/*
 * Builds an AppDelegate on simulated backends and gives tests a handle on what it does.
 * TestFoundation::make creates the objects, DelegateFixture passes them to the delegate, and raw
 * pointers stay behind for the tests, valid only while those objects live. Quits and questions are
 * counted instead of carried out.
 */
#pragma once

#include "LogCapture.h"
#include "RecordingParts.h"
#include "ScopedEnvironment.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "shell/AppDelegate.h"
#include "shell/QuitQuestion.h"

#include <QTemporaryDir>

#include <memory>

namespace wl::test {

// Answers the quit question as told and counts how often it was asked.
class ScriptedQuitQuestion final : public QuitQuestion
{
public:
    explicit ScriptedQuitQuestion(QuitAnswer answer, std::function<void()> whileOpen = {})
        : m_answer(answer)
        , m_whileOpen(std::move(whileOpen))
    {
    }
    // The count and text are set before whileOpen runs. m_dismissed is read after it, so a dismiss
    // from inside whileOpen turns the scripted answer into an empty one, for later asks too.
    QuitAnswer ask(const QString &text) override
    {
        ++asked;
        lastText = text;
        if (m_whileOpen) {
            m_whileOpen();
        }
        return m_dismissed ? QuitAnswer {} : m_answer;
    }
    void dismiss() override { m_dismissed = true; }

    int asked = 0;
    QString lastText;

private:
    QuitAnswer m_answer;
    std::function<void()> m_whileOpen;
    bool m_dismissed = false;
};

// Sim backends, a test clock, a private settings file and recording parts.
struct TestFoundation
{
    QTemporaryDir folder;
    RecordingParts *parts = nullptr;
    SimPlatform *sim = nullptr;
    TestClock *clock = nullptr;

    AppDelegate::Foundation make()
    {
        AppDelegate::Foundation foundation;
        auto testClock = std::make_unique<TestClock>();
        // The raw pointers are taken before the moves below, which leave the unique_ptrs null. The
        // clock comes first because the platform is built on it.
        clock = testClock.get();
        auto backends = std::make_unique<SimPlatform>(clock);
        sim = backends.get();
        auto recording = std::make_unique<RecordingParts>();
        parts = recording.get();
        foundation.clock = std::move(testClock);
        foundation.backends = std::move(backends);
        foundation.settings = std::make_unique<Settings>(folder.path() + QStringLiteral("/settings.ini"));
        foundation.parts = std::move(recording);
        return foundation;
    }
};

// A delegate on a test foundation whose quits are only counted.
struct DelegateFixture : TestFoundation
{
    int quits = 0;
    // Destroyed before the base's folder, so the settings file outlasts the delegate.
    std::unique_ptr<AppDelegate> delegate;

    DelegateFixture()
    {
        delegate = std::make_unique<AppDelegate>(make());
        // The lambda holds this, so the fixture must stay at one address.
        delegate->setQuitApplication([this] { ++quits; });
    }

    Settings *settings() const { return delegate->settings(); }

    ScriptedQuitQuestion *answerQuitWith(QuitAnswer answer, std::function<void()> whileOpen = {})
    {
        auto question = std::make_unique<ScriptedQuitQuestion>(answer, std::move(whileOpen));
        ScriptedQuitQuestion *result = question.get();
        delegate->setQuitQuestion(std::move(question));
        return result;
    }
};

} // namespace wl::test
