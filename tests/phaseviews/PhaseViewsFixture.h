#pragma once

#include "phaseviews/PhaseDetail.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '"' << texts.join(QStringLiteral("|")).toStdString() << '"';
}

class QMenu;
class QWidget;

namespace wl::test {

// A store with projects, phases and sessions, a tracker on the sim desktop and a
// catalogue of installed applications the test names.
class PhaseViewsTest : public ::testing::Test
{
protected:
    PhaseViewsTest();
    ~PhaseViewsTest() override;

    QUuid addProject(const QString &name, double hoursPerDay = 8);
    QUuid addPhase(const QString &name, const std::optional<QUuid> &project = std::nullopt,
                   const std::optional<QUuid> &parent = std::nullopt, double plannedDays = 0,
                   const QStringList &appNames = {}, qint64 colour = 2);
    void addSession(const QUuid &project, const std::optional<QUuid> &phase, double seconds);
    void loadCatalogue();
    PhaseViewServices services() { return {&catalog, &sim.haptics, &sim.workspace}; }

    // A menu's items as texts, "---" for a divider; sections show their title after "# ".
    static QStringList itemTexts(QMenu *menu);
    static QAction *item(QMenu *menu, const QString &text);
    static QString labelText(const QWidget *root, const QString &name);

    const QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    TestClock clock {start};
    SimPlatform sim {&clock};
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Store> store;
    std::unique_ptr<Tracker> tracker;
    QList<InstalledApp> installed;
    AppCatalog catalog {{}, [this] { return installed; }};
    double sessionsSoFar = 0;
};

} // namespace wl::test
