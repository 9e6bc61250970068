/*
 * Turns the snapshot file into dated widget entries. A missing snapshot is replaced by the sample
 * in snapshotEntry but left empty in timeline.
 */
#include "Provider.h"

#include "SampleSnapshot.h"
#include "SnapshotFile.h"

namespace wl::widget {

namespace {

constexpr int kStepSeconds = 60;
constexpr int kSteps = 30;
constexpr int kReloadSeconds = 1800;

} // namespace

Entry Provider::placeholder(const QDateTime &now)
{
    return Entry{now, sampleSnapshot(now)};
}

Entry Provider::snapshotEntry(const QDateTime &now, const QString &location)
{
    std::optional<WidgetSnapshot> snapshot = readSnapshot(location);
    return Entry{now, snapshot ? snapshot : sampleSnapshot(now)};
}

Timeline Provider::timeline(const QDateTime &now, const QString &location)
{
    return timelineFor(readSnapshot(location), now);
}

Timeline Provider::timelineFor(const std::optional<WidgetSnapshot> &snapshot, const QDateTime &now)
{
    Timeline timeline;
    timeline.entries.append(Entry{now, snapshot});
    if (snapshot && snapshot->running) {
        WidgetSnapshot carried = *snapshot;
        for (int step = 1; step <= kSteps; ++step) {
            // carried adds up across steps: from 600 seconds the entries read 660, 720 and so on
            // up to 2400 at thirty minutes, the moment given as reloadAfter.
            carried.todaySeconds += kStepSeconds;
            timeline.entries.append(Entry{now.addSecs(qint64(kStepSeconds) * step), carried});
        }
    }
    timeline.reloadAfter = now.addSecs(kReloadSeconds);
    return timeline;
}

} // namespace wl::widget
