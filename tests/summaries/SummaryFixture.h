#pragma once

#include "QtPrinters.h"

#include "datastore/ScopedTimeZone.h"
#include "datastore/Store.h"
#include "platform/Clock.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace wl::test {

// A store in New York time and US English, on Wednesday 5 March 2025, 15:00
// local time. US weeks start on Sunday: this week began on 2 March.
class SummaryFixture : public ::testing::Test
{
protected:
    SummaryFixture();
    ~SummaryFixture() override;

    // A local moment in 2025.
    static QDateTime local(int month, int day, int hour, int minute = 0, int second = 0);
    QDateTime now() const { return m_clock.now(); }

    Project addProject(const QString &name, const std::function<void(Project &)> &setUp = {});
    Client addClient(const QString &name, const std::function<void(Client &)> &setUp = {});
    Session addSession(const QUuid &projectID, const QDateTime &start, const QDateTime &end,
                       const QString &appName = QStringLiteral("Editor"));
    void removeProject(const QUuid &id);

    Store &store() { return *m_store; }
    TestClock &clock() { return m_clock; }

private:
    ScopedTimeZone m_zone {"America/New_York"};
    QLocale m_savedLocale;
    TestClock m_clock;
    QTemporaryDir m_folder;
    std::unique_ptr<Store> m_store;
};

} // namespace wl::test
