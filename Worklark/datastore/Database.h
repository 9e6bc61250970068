#pragma once

#include "ActivityBlock.h"
#include "AppRule.h"
#include "Client.h"
#include "Phase.h"
#include "Preferences.h"
#include "Project.h"
#include "ProjectGroup.h"
#include "Session.h"

#include <QList>
#include <QMap>

namespace wl {

// Seconds each application was in front, per local day ("yyyy-MM-dd"), then per bundle identifier.
using AppUsage = QMap<QString, QMap<QString, double>>;

// The whole saved state. A plain value: copies share their lists until one side changes them.
struct Database
{
    QList<Project> projects;
    QList<ProjectGroup> groups;
    QList<Client> clients;
    QList<AppRule> rules;
    QList<Session> sessions;
    QList<Phase> phases;
    AppUsage appUsage;
    QList<ActivityBlock> activity;
    Preferences preferences;
};

} // namespace wl
