#pragma once

#include "datastore/Store.h"
#include "panels/CornerCard.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "tracking/Tracker.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace wl::test {

// A tracker on the sim desktop and a test clock, with a store holding one project
// ("Poster"), for the floating windows that watch it.
class FloatingFixture : public ::testing::Test
{
protected:
    FloatingFixture()
    {
        settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
        store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
        Project project;
        project.id = QUuid::createUuid();
        project.name = QStringLiteral("Poster");
        project.color = 1;
        store->update([&](Database &db) { db.projects.append(project); });
        store->commitPendingEdit();
        poster = project.id;
        tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    }
    ~FloatingFixture() override
    {
        tracker.reset();
        store->waitForWrites();
    }

    // Lets queued reactions to a change run.
    static void settle() { QCoreApplication::processEvents(); }

    // Renders a view for a look when WL_PANEL_PICTURES names a folder.
    static void savePicture(QWidget *widget, const QString &name)
    {
        const QString folder = qEnvironmentVariable("WL_PANEL_PICTURES");
        if (!folder.isEmpty()) {
            widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

    TestClock clock;
    SimPlatform sim {&clock};
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Store> store;
    std::unique_ptr<Tracker> tracker;
    QUuid poster;
};

// A corner card made by the test over the fixture's tracker, with the helpers that let
// its time pass and read the card it shows.
class CornerFixture : public FloatingFixture
{
protected:
    void pass(double seconds)
    {
        clock.advance(seconds);
        corner->tick();
        settle();
    }
    template<typename T>
    T *cardOf() const
    {
        return qobject_cast<T *>(corner->card());
    }

    std::unique_ptr<CornerCard> corner;
};

} // namespace wl::test
