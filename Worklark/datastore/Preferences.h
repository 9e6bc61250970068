#pragma once

#include "AlwaysAskApp.h"

#include <QList>
#include <QStringList>

namespace wl {

// The counting preferences kept in the data file.
struct Preferences
{
    QString currency = QStringLiteral("€");
    qint64 idleMinutes = 5;
    qint64 awayMinutes = 1;
    bool askBeforeStarting = true;
    bool recogniseProjects = true;
    QList<AlwaysAskApp> alwaysAsk;
    bool trackAppUsage = true;
    QStringList switchingOff;
    qint64 switchDelay = 10;
    bool askAboutCalls = true;
    bool askAboutEvents = false;
    bool askAboutPhoneCalls = false;
    bool syncEnabled = false;
    bool accountSync = true;
    bool askAboutWork = false;

    // Files from before awayMinutes existed derive it from the idle minutes.
    static qint64 awayMinutesFor(qint64 idleMinutes);

    friend bool operator==(const Preferences &a, const Preferences &b);
};

} // namespace wl
