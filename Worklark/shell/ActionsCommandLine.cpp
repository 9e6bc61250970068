/*
 * Runs the counting commands inside the running program and answers with a success flag and a
 * text. run checks that the words are a command, takes the first as its name and handles start,
 * then stop, then today as the remaining case. For start, findProject turns the user's words into
 * one project or into a problem text that becomes the failed reply. Nothing is kept between calls;
 * the counting itself happens in the ShortcutActions passed in.
 */
#include "ActionsCommandLine.h"

#include "ShortcutActions.h"

#include "launch/CountingCommands.h"
#include "texts/DurationText.h"

#include <QCoreApplication>

#include <algorithm>

namespace wl {

namespace {

SingleInstance::Reply failed(const QString &text)
{
    return {false, text};
}

std::optional<QUuid> identifier(const QString &text)
{
    // Text that is not a UUID parses to the null one, so an ordinary project name leaves here as
    // nullopt.
    const QUuid id = QUuid::fromString(text);
    if (id.isNull()) {
        return std::nullopt;
    }
    return id;
}

} // namespace

std::optional<ProjectEntity> ActionsCommandLine::findProject(const ShortcutActions &actions, const QString &nameOrID,
                                                             QString *problem)
{
    // An identifier that matches no entity falls through to the name search, so a project whose
    // name looks like a UUID can still be found.
    if (const std::optional<QUuid> id = identifier(nameOrID)) {
        const QList<ProjectEntity> found = actions.entities({*id});
        if (!found.isEmpty()) {
            return found.first();
        }
    }
    QList<ProjectEntity> named;
    for (const ProjectEntity &project : actions.suggestedEntities()) {
        // The whole name has to match: "web" finds "Web" but not "Web shop".
        if (project.name.compare(nameOrID, Qt::CaseInsensitive) == 0) {
            named.append(project);
        }
    }
    // Only a single match counts. With projects "Web" and "web" both match, and the caller is told
    // to use the identifier; problem is written unchecked, so it must not be null.
    if (named.size() == 1) {
        return named.first();
    }
    if (named.isEmpty()) {
        *problem = QCoreApplication::translate("ActionsCommandLine", "Worklark has no project called \u201c%1\u201d.").arg(nameOrID);
    } else {
        *problem = QCoreApplication::translate("ActionsCommandLine", "More than one project is called \u201c%1\u201d; name it by its identifier.").arg(nameOrID);
    }
    return std::nullopt;
}

std::optional<SingleInstance::Reply> ActionsCommandLine::run(const ShortcutActions &actions, const QStringList &arguments)
{
    // An empty result means "not a command", unlike a failed reply. Taking the first word below
    // relies on this check.
    if (!CountingCommands::isCommand(arguments)) {
        return std::nullopt;
    }
    const QString &command = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (command == CountingCommands::start) {
        // An unquoted name arrives as several words.
        const QString nameOrID = rest.join(QLatin1Char(' ')).trimmed();
        if (nameOrID.isEmpty()) {
            return failed(QCoreApplication::translate("ActionsCommandLine", "Name the project to count: worklark start <project>"));
        }
        QString problem;
        const std::optional<ProjectEntity> project = findProject(actions, nameOrID, &problem);
        if (!project) {
            return failed(problem);
        }
        const QString text = actions.startCounting(*project);
        // startCounting returns only a text, so success is read back from whether the project is
        // counting afterwards.
        return SingleInstance::Reply {actions.isCounting(project->id), text};
    }
    if (!rest.isEmpty()) {
        return failed(QCoreApplication::translate("ActionsCommandLine", "\u201cworklark %1\u201d takes no arguments.").arg(command));
    }
    if (command == CountingCommands::stop) {
        return SingleInstance::Reply {true, actions.stopCounting()};
    }
    // Only today is left here, so the command is not compared again.
    const ShortcutActions::Answer answer = actions.todaysHours();
    if (answer.value.isEmpty()) {
        return failed(answer.dialog);
    }
    // Below the total, each project's time as the tray menu lists it, the times in one column.
    const QList<QPair<QString, double>> projects = actions.todaysProjects();
    QStringList times;
    qsizetype widest = 0;
    // The first pass finds the widest time, because padding needs it before any line is written:
    // with texts of 4 and 5 characters, the shorter gets one leading space.
    for (const auto &[name, seconds] : projects) {
        times.append(formatClock(seconds));
        widest = std::max(widest, times.last().size());
    }
    QString text = answer.dialog;
    for (qsizetype index = 0; index < projects.size(); ++index) {
        text += QStringLiteral("\n  ") + times.at(index).rightJustified(widest) + QStringLiteral("  ") + projects.at(index).first;
    }
    return SingleInstance::Reply {true, text};
}

} // namespace wl
