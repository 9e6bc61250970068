#pragma once

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "sessionediting/SessionEditorMaker.h"
#include "tracking/Tracker.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {

// What an editor maker was asked for, and the done action it was handed.
struct EditorCall
{
    std::optional<Session> session;
    std::optional<QUuid> presetProject;
    std::function<void()> done;
    QWidget *editor = nullptr;
};

// A store and a tracker on the sim desktop at 10:00 local time, with British
// time texts, and an editor maker that records its calls.
class SessionEditingTest : public ::testing::Test
{
protected:
    SessionEditingTest();
    ~SessionEditingTest() override;

    QUuid addProject(const QString &name);
    Session addSession(const QUuid &project, const QDateTime &start, double seconds,
                       const QString &appName = QStringLiteral("Photoshop"),
                       const QString &bundleID = QStringLiteral("com.adobe.Photoshop"),
                       const std::optional<QUuid> &phase = std::nullopt);
    SessionEditorMaker recordingMaker();

    const QDateTime morning = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    TestClock clock {morning};
    SimPlatform sim {&clock};
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Store> store;
    std::unique_ptr<Tracker> tracker;
    QList<EditorCall> editorCalls;
    QLocale previousLocale;
};

} // namespace wl::test
