#pragma once

#include "SummaryFixture.h"

#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"

#include <QCoreApplication>

namespace wl::test {

// The summary fixture's store with the interface settings and the sim desktop, for the
// services that nudge the user.
class NudgeFixture : public SummaryFixture
{
protected:
    NudgeFixture()
        : settings(folder.filePath(QStringLiteral("settings.ini")))
    {
    }

    // The titles of the notifications on screen, oldest first.
    QStringList postedTitles() const
    {
        QStringList titles;
        for (const SimNotifications::Posted &posted : sim.notifications.posted()) {
            titles.append(posted.title);
        }
        return titles;
    }

    static void settle() { QCoreApplication::processEvents(); }

    QTemporaryDir folder;
    Settings settings;
    SimPlatform sim {&clock()};
};

} // namespace wl::test
