/*
 * Assembles the complete program in one object for tests, with a test clock, simulated backends
 * and a temporary data folder in place of the real ones. The constructor wires the pieces
 * together, hands their ownership to the app, and keeps plain pointers so tests can still reach
 * them. Quitting is only counted in quits.
 */
#pragma once

#include "ScopedEnvironment.h"
#include "ShellTestSupport.h"

#include "datastore/Store.h"
#include "shell/ProgramParts.h"
#include "shell/WorklarkApp.h"

#include <QApplication>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace wl::test {

// The program as it is put together for a run, on the sim desktop and a private data folder.
struct ProgramFixture
{
    QTemporaryDir folder;
    // The constructor's own initialiser replaces this default. It reads the folder's path, so
    // folder has to be declared first.
    ScopedEnvironment data {"WORKLARK_DATA", QString()};
    ProgramParts *parts = nullptr;
    std::unique_ptr<WorklarkApp> app;
    ScriptedQuitQuestion *question = nullptr;
    TestClock *testClock = nullptr;
    int quits = 0;

    // prepare sees the sim desktop before the program is made on it.
    explicit ProgramFixture(const std::function<void(SimPlatform &)> &prepare = {})
        : data("WORKLARK_DATA", folder.path())
    {
        AppDelegate::Foundation foundation;
        auto clock = std::make_unique<TestClock>();
        testClock = clock.get();
        auto backends = std::make_unique<SimPlatform>(clock.get());
        if (prepare) {
            prepare(*backends);
        }
        foundation.settings = std::make_unique<Settings>(folder.path() + QStringLiteral("/settings.ini"));
        foundation.settings->setValue(QStringLiteral("greetingCompleted"), true);
        // The parts take plain pointers to the clock and settings, so they are made before the
        // moves below. Moving a unique_ptr leaves the object at its address.
        auto programParts = std::make_unique<ProgramParts>(clock.get(), backends->platform(), foundation.settings.get());
        parts = programParts.get();
        foundation.clock = std::move(clock);
        foundation.backends = std::move(backends);
        foundation.parts = std::move(programParts);
        app = std::make_unique<WorklarkApp>(std::move(foundation), QStringList {});
        auto scripted = std::make_unique<ScriptedQuitQuestion>(QuitAnswer {false, false});
        question = scripted.get();
        app->delegate()->setQuitQuestion(std::move(scripted));
        // The callback holds this, so a fixture must stay where it was built.
        app->delegate()->setQuitApplication([this] { ++quits; });
        // Gives every test a project, so projects.first() is valid.
        parts->store()->addProject();
    }

    QSet<QWidget *> visibleWindows() const
    {
        QSet<QWidget *> shown;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !widget->isMinimized()) {
                shown.insert(widget);
            }
        }
        return shown;
    }
};

} // namespace wl::test
