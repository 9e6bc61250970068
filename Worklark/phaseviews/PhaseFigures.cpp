/*
 * Turns a project's tracked seconds and planned days into the numbers and texts of its phase list.
 * A snapshot is filled from the store in one go, and the day figures then depend on its hours per
 * day, so they mean something only after that step. The static helpers need no snapshot: they
 * settle row visibility, bar widths and menu wording from their arguments and, where needed, the
 * store.
 */
#include "PhaseFigures.h"

#include "datastore/Store.h"
#include "phases/PhaseOperations.h"
#include "texts/DurationText.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace wl {

std::optional<PhaseFigures> PhaseFigures::of(const Store &store, const QUuid &projectID)
{
    const std::optional<Project> project = store.project(projectID);
    if (!project) {
        return std::nullopt;
    }
    PhaseFigures figures;
    figures.project = *project;
    // The snapshot keeps the project as stored, while hours and lines come from this copy with the
    // client's terms applied.
    const Project working = store.projectWithClientTerms(*project);
    figures.hoursPerDay = working.hoursPerDay;
    figures.lines = phaseLines(store, working);
    for (const PhaseLine &line : std::as_const(figures.lines)) {
        if (!line.isSub) {
            figures.total += line.seconds;
            figures.plannedTotal += line.plan.plannedDays;
        }
    }
    const double plannedSeconds = figures.hoursPerDay > 0 ? figures.plannedTotal * figures.hoursPerDay * 3600 : 0;
    // The bar stands for whichever is longer, time spent or time planned. Ten planned days of 8
    // hours make 288000 seconds, so 144000 tracked seconds fill half of it. The floor of 1 keeps
    // an empty project from giving a zero divisor.
    figures.scale = std::max({figures.total, plannedSeconds, 1.0});
    figures.outside = secondsOutsidePhases(store, working);
    return figures;
}

double PhaseFigures::days(double seconds) const
{
    return hoursPerDay > 0 ? seconds / 3600 / hoursPerDay : 0;
}

PhaseFigures::DayLine PhaseFigures::dayLine(const PhaseLine &line) const
{
    const double spent = days(line.seconds);
    const double planned = line.plan.plannedDays;
    if (planned > 0) {
        // Going over has a slack of 0.05 days: with 5 planned, 5.04 still counts as within plan
        // and 5.06 does not.
        return {tr("%1 of %2 days").arg(formatDayNumber(spent), formatDayNumber(planned)), spent > planned + 0.05};
    }
    if (line.seconds > 0) {
        return {formatDays(spent), false};
    }
    return {};
}

bool PhaseFigures::isShown(const PhaseLine &line, const std::optional<QUuid> &current, const std::optional<QUuid> &open)
{
    if (!line.isSub || line.seconds > 0) {
        return true;
    }
    // Only sub-phases without time get here. An open parent reveals all its empty sub-phases, a
    // current one reveals just itself.
    return current == line.phase.id || open == line.phase.id || (open && open == line.phase.parentID);
}

double PhaseFigures::segmentWidth(double seconds, double barWidth, double scale)
{
    if (seconds <= 0) {
        return 0;
    }
    // Short times stay visible: 36 of 36000 seconds on a bar 300 wide would give 0.3 and is drawn
    // 4 wide.
    return std::max(4.0, seconds * barWidth / std::max(scale, 1.0));
}

QString PhaseFigures::menuTitle(const Store &store, const Phase &phase)
{
    QList<Phase> family {phase};
    family += subPhases(store, phase.id);
    QStringList names;
    for (const Phase &member : std::as_const(family)) {
        for (const PhaseApp &app : member.apps) {
            if (!names.contains(app.appName)) {
                names.append(app.appName);
            }
        }
    }
    if (names.isEmpty()) {
        return phase.name;
    }
    if (names.size() <= 3) {
        return phase.name + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    // Five distinct names A to E end as "(A, B, C +2)".
    return phase.name + QStringLiteral(" (") + names.mid(0, 3).join(QStringLiteral(", ")) + QStringLiteral(" +")
        + QString::number(names.size() - 3) + QStringLiteral(")");
}

QList<Phase> PhaseFigures::offered(const Store &store, const Project &project)
{
    QSet<QUuid> listed;
    for (const ProjectPhase &entry : project.phases) {
        listed.insert(entry.phaseID);
    }
    QList<Phase> found;
    for (const Phase &phase : topLevelPhases(store)) {
        if (!listed.contains(phase.id)) {
            found.append(phase);
        }
    }
    return found;
}

QString PhaseFigures::lineTitle(const PhaseLine &line)
{
    return line.isSub ? QStringLiteral("    ") + line.phase.name : line.phase.name;
}

QString PhaseFigures::sharingText(int useCount)
{
    if (useCount <= 1) {
        return {};
    }
    if (useCount == 2) {
        return tr("Shared with 1 other project: name and apps change there too.");
    }
    // The count includes the project being shown, so 3 reads as 2 others.
    return tr("Shared with %1 other projects: name and apps change there too.").arg(useCount - 1);
}

} // namespace wl
