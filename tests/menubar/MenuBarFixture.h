#pragma once

#include "menubar/FocusState.h"
#include "menubar/NowCard.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "tracking/Tracker.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace wl::test {

// A store, a tracker on the sim desktop and a test clock at noon, local time.
class MenuBarTest : public ::testing::Test
{
protected:
    MenuBarTest();
    ~MenuBarTest() override;

    QUuid addProject(const QString &name, qint64 color = 1, bool archived = false);
    Session addSession(const QUuid &project, const QDateTime &from, double seconds,
                       const QString &appName = QStringLiteral("Photoshop"));
    void addWorkRule(const QUuid &project);
    // The tracker counts the project, extending the session when one is given.
    void count(const QUuid &project, const std::optional<Session> &current = std::nullopt);
    NowCardParts parts();
    QString text(const QWidget *root, const QString &name) const;

    const QDateTime noon = QDateTime(QDate(2026, 3, 2), QTime(12, 0));
    TestClock clock {noon};
    SimPlatform sim {&clock};
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Store> store;
    std::unique_ptr<Tracker> tracker;
    FocusState focus;
};

} // namespace wl::test
