/*
 * Turns the time recorded in the store for one period into blocks of project lines with hours,
 * money, a title and a range. build gets the seconds per project from the store, groupLines drops
 * what is too short or belongs to another client and gathers the rest by client, and makeBlock
 * looks up the client and orders the lines. sortBlocks has to come after that, because it compares
 * amounts summed from the finished lines. Totals are summed anew at each call, so they follow a
 * change to the lines.
 */
#include "SummaryData.h"

#include "AbbreviatedDate.h"
#include "EarliestDate.h"

#include "datastore/PayTerms.h"
#include "datastore/Store.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace wl {

namespace {

// Holds the client's identifier as the project stores it; the client itself is looked up later, in
// makeBlock.
struct Group
{
    std::optional<QUuid> clientID;
    QList<SummaryData::Line> lines;
};

// The rate comes from the project with its client's terms worked in, not from the stored project
// alone. A project the store does not find is worth 0 an hour.
double hourlyValue(const Store &store, const QUuid &projectID)
{
    const std::optional<Project> found = store.project(projectID);
    return found ? hourlyRate(store.projectWithClientTerms(*found)) : 0.0;
}

// Taken projects in stored order, grouped by client in the order the clients first appear.
QList<Group> groupLines(const Store &store, const QHash<QUuid, double> &seconds, const std::optional<QUuid> &client)
{
    QList<Group> groups;
    QSet<QUuid> taken;
    for (const Project &project : store.db().projects) {
        const auto entry = seconds.constFind(project.id);
        // Exactly 60 seconds still gets a line. The seconds are kept per identifier, so a project
        // stored twice would count its time twice without the check on taken.
        if (entry == seconds.cend() || *entry < summaryMinimumSeconds || taken.contains(project.id)) {
            continue;
        }
        // When a client is asked for, projects without a client drop out here too.
        if (client && project.clientID != client) {
            continue;
        }
        taken.insert(project.id);
        // 5400 seconds at 80 an hour give 1.5 * 80 = 120.
        const SummaryData::Line line {project, *entry, *entry / 3600.0 * hourlyValue(store, project.id)};
        auto group = std::find_if(groups.begin(), groups.end(), [&project](const Group &candidate) {
            return candidate.clientID == project.clientID;
        });
        if (group == groups.end()) {
            groups.append(Group {project.clientID, {}});
            // append can move the list's memory, so the old iterator must not be used after it.
            group = groups.end() - 1;
        }
        group->lines.append(line);
    }
    return groups;
}

SummaryData::Block makeBlock(const Store &store, Group group)
{
    SummaryData::Block block;
    if (group.clientID) {
        // Stays empty when the client is gone. That block remains apart from the one for projects
        // with no client identifier, since the grouping went by identifier.
        block.client = store.client(*group.clientID);
    }
    block.lines = std::move(group.lines);
    std::stable_sort(block.lines.begin(), block.lines.end(), [](const SummaryData::Line &a, const SummaryData::Line &b) {
        return a.seconds > b.seconds;
    });
    return block;
}

void sortBlocks(QList<SummaryData::Block> &blocks)
{
    // Blocks with a client come first, highest amount on top. Those without one compare as equal,
    // so the stable sort leaves them last in the order they came.
    std::stable_sort(blocks.begin(), blocks.end(), [](const SummaryData::Block &a, const SummaryData::Block &b) {
        if (a.client.has_value() != b.client.has_value()) {
            return a.client.has_value();
        }
        return a.client && a.totalAmount() > b.totalAmount();
    });
}

QString summaryTitle(const Store &store, const std::optional<QUuid> &client)
{
    // A client that is no longer in the store gets the general title.
    if (client) {
        if (const std::optional<Client> found = store.client(*client)) {
            return found->name;
        }
    }
    return QCoreApplication::translate("SummaryData", "Your hours");
}

// The local day of a moment; the distant past that starts all time has no local
// day before year 1, so it keeps its own.
QDate dayOf(const QDateTime &moment)
{
    const QDate local = moment.toLocalTime().date();
    return local.year() >= 1 ? local : moment.toUTC().date();
}

QString summaryRange(const Store &store, Period period, const TimeSpan &interval, const QDateTime &now)
{
    QList<QDateTime> starts;
    starts.reserve(store.db().sessions.size());
    for (const Session &session : store.db().sessions) {
        starts.append(session.start);
    }
    const std::optional<QDateTime> earliest = earliestDate(starts);
    // A period that starts before the store's first session, as all time does, is shown from that
    // session on, whichever client it was for.
    const QDateTime first = earliest ? std::max(interval.start, *earliest) : interval.start;
    // The end itself is outside the period: a week ending Monday 00:00 shows Sunday as its last
    // day. A period still running ends at now.
    const QDateTime last = std::min(interval.end, now).addSecs(-1);
    return periodTitle(period) + QStringLiteral(" \u00B7 ") + abbreviatedDate(dayOf(first))
        + QStringLiteral(" \u2013 ") + abbreviatedDate(dayOf(last));
}

template<typename Items, typename Value>
double sumOf(const Items &items, Value value)
{
    double total = 0;
    for (const auto &item : items) {
        total += value(item);
    }
    return total;
}

} // namespace

QString SummaryData::Block::identity() const
{
    return client ? client->id.toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("none");
}

double SummaryData::Block::totalSeconds() const
{
    return sumOf(lines, [](const Line &line) { return line.seconds; });
}

double SummaryData::Block::totalAmount() const
{
    return sumOf(lines, [](const Line &line) { return line.amount; });
}

double SummaryData::totalSeconds() const
{
    return sumOf(blocks, [](const Block &block) { return block.totalSeconds(); });
}

double SummaryData::totalAmount() const
{
    return sumOf(blocks, [](const Block &block) { return block.totalAmount(); });
}

SummaryData SummaryData::build(const Store &store, Period period, const std::optional<QUuid> &client,
                               const QDateTime &now)
{
    const TimeSpan interval = periodInterval(period, now);
    SummaryData summary;
    for (Group &group : groupLines(store, store.secondsByProject(interval), client)) {
        summary.blocks.append(makeBlock(store, std::move(group)));
    }
    sortBlocks(summary.blocks);
    summary.title = summaryTitle(store, client);
    summary.range = summaryRange(store, period, interval, now);
    return summary;
}

} // namespace wl
