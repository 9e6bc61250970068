#pragma once

#include "widgetshared/WidgetSnapshot.h"
#include "datastore/TimeSpan.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

namespace wl {

class Clock;
class Store;
class WholeSecondTimer;
class WidgetReloader;

// Keeps widget.json up to date with today's figures and asks the widget to
// rebuild its timeline when what it shows has changed.
class WidgetFeed : public QObject
{
    Q_OBJECT
public:
    // What the feed reads of the tracker: the project counting now, and the
    // session being extended (none while paused or away).
    struct TrackerState
    {
        std::function<std::optional<QUuid>()> activeProjectID;
        std::function<std::optional<QUuid>()> currentSessionID;
    };

    static constexpr int pushIntervalSeconds = 60;

    // Starts the minute timer and pushes once at once. `location` is the file to
    // keep; empty means there is no shared folder, and then nothing is written.
    WidgetFeed(Store *store, TrackerState tracker, Clock *clock, WidgetReloader *reloader,
               const QString &location = fileURL(), QObject *parent = nullptr);

    static QString fileURL();

    // Recomputes the snapshot, writes the file and asks for a reload when needed.
    void push();
    // The tracker's project or session changed: a push follows once the change has settled.
    void trackerChanged();

    // Today's figures as the file would get them now.
    WidgetSnapshot currentSnapshot() const;
    std::optional<QByteArray> lastSignature() const { return m_last; }

private:
    Store *m_store;
    TrackerState m_tracker;
    Clock *m_clock;
    WidgetReloader *m_reloader;
    QString m_location;
    WholeSecondTimer *m_timer = nullptr;
    std::optional<QByteArray> m_last;
};

// The local calendar day that holds the moment, as a span in UTC: from local
// midnight to the next (23 or 25 hours on the days the clocks change).
TimeSpan localDay(const QDateTime &moment);

// Today's snapshot from the figures: the total over every identifier, and lines
// for the three largest that name a project (an unknown one keeps its place and
// gives no line).
WidgetSnapshot makeWidgetSnapshot(const QHash<QUuid, double> &secondsByProject,
                                  const std::function<std::optional<QString>(const QUuid &)> &projectName,
                                  const std::optional<QString> &activeProject, bool running, const QString &money,
                                  const QDateTime &now);

// What the widget shows, in short: the project, running, the money and the whole
// minutes. The widget is asked to reload only when this changes.
std::optional<QByteArray> reloadSignature(const WidgetSnapshot &snapshot);

} // namespace wl
