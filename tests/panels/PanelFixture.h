#pragma once

#include "panels/PanelContext.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "tracking/Tracker.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class QAbstractButton;
class QMenu;
class QWidget;

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace wl::test {

// A tracker on a sim desktop and a store in a private folder, with the context the
// prompt panel's cards are built with. Questions are set on the tracker directly.
class PanelTest : public ::testing::Test
{
protected:
    PanelTest();
    ~PanelTest() override;

    QUuid addProject(const QString &name, int color = 1, const std::optional<QUuid> &group = std::nullopt);
    void addRule(const QUuid &project, const InstalledApp &app, AppRole role, const QStringList &sites = {});
    void addSession(const QUuid &project, const QDateTime &start, double seconds, const QString &bundleID);
    QStringList names(const QList<Project> &projects) const;
    QStringList menuTitles(const QMenu *menu) const;
    void triggerMenuItem(QMenu *menu, const QString &title);
    QStringList haptics() const { return sim.haptics.performed(); }
    // Saves a picture of the widget beside the test program, to look at.
    void savePicture(QWidget *widget, const QString &name);

    const QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    TestClock clock {start};
    SimPlatform sim {&clock};
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Store> store;
    std::unique_ptr<Tracker> tracker;
    PanelContext context;
    int opened = 0;

    const InstalledApp photoshop {QStringLiteral("com.adobe.Photoshop"), QStringLiteral("Photoshop"), QUrl()};
    const InstalledApp keynote {QStringLiteral("com.apple.iWork.Keynote"), QStringLiteral("Keynote"), QUrl()};
    const InstalledApp safari {QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"), QUrl()};
};

// The button among the widget's children with this object name.
QAbstractButton *buttonNamed(QWidget *parent, const QString &name);

} // namespace wl::test
