#pragma once

#include "launch/SingleInstance.h"

#include <QStringList>

#include <optional>

namespace wl {

class ShortcutActions;
struct ProjectEntity;

// The running program's side of the counting commands (launch/CountingCommands): it runs
// `worklark start <project>`, `worklark stop` and `worklark today` for a later start.
class ActionsCommandLine
{
public:
    // Runs a command in this (the running) program; nothing when the arguments are not one.
    static std::optional<SingleInstance::Reply> run(const ShortcutActions &actions, const QStringList &arguments);

    // The project a name or identifier from outside means: an identifier first, then an
    // active project of that name, ignoring case.
    static std::optional<ProjectEntity> findProject(const ShortcutActions &actions, const QString &nameOrID,
                                                    QString *problem);
};

} // namespace wl
