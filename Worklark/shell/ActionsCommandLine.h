#pragma once

#include "SingleInstance.h"

#include <QStringList>

#include <optional>

class QTextStream;

namespace wl {

class ShortcutActions;
struct ProjectEntity;

// The counting commands of the command line: `worklark start <project>`,
// `worklark stop` and `worklark today`. A later start has the running program
// run them and prints its answer.
class ActionsCommandLine
{
public:
    static bool isCommand(const QStringList &arguments);

    // Runs a command in this (the running) program; nothing when the arguments are not one.
    static std::optional<SingleInstance::Reply> run(const ShortcutActions &actions, const QStringList &arguments);

    // The project a name or identifier from outside means: an identifier first, then an
    // active project of that name, ignoring case.
    static std::optional<ProjectEntity> findProject(const ShortcutActions &actions, const QString &nameOrID,
                                                    QString *problem);

    // Prints the running program's answer (or that there is none) and gives the exit code.
    static int report(const std::optional<SingleInstance::Reply> &reply, QTextStream &out, QTextStream &error);
};

} // namespace wl
