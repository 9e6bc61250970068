#pragma once

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "tracking/Tracker.h"

#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace wl::test {

// A real desktop with two applications' windows: "WlAlpha" showing "Report.odt",
// the project's work application, and "WlBeta" showing "Inbox".
class CountingDesktop
{
public:
    virtual ~CountingDesktop() = default;
    // Opens both windows and makes the backends on the clock, with the test's folders;
    // false when the desktop does not take them.
    virtual bool open(Clock *clock, const QTemporaryDir &folder) = 0;
    virtual const Platform &platform() const = 0;
    // Brings the application's window to the front and waits until the desktop says so.
    virtual bool activate(const QString &bundleID) = 0;
};

// Counting driven by a real desktop: the tracker, the store and the desktop's
// backends together, with windows brought to the front as a user would.
class CountingFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Counts while the work window is in front, pauses while the other is, and goes on
    // in a new session when the work window comes back.
    void countsWhileTheWorkWindowIsInFront(CountingDesktop &desktop);

private:
    bool bringToFront(CountingDesktop &desktop, const QString &bundleID);
    void tickFor(double seconds);
    QList<Session> sessions() const;

    TestClock m_clock;
    QTemporaryDir m_folder;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<Tracker> m_tracker;
    QUuid m_project;
};

} // namespace wl::test
