#pragma once

#include "widgetshared/WidgetSnapshot.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace wl::widget {

// One moment the widget shows: from `date` on, these figures.
struct Entry
{
    QDateTime date;
    std::optional<WidgetSnapshot> snapshot;

    bool operator==(const Entry &) const = default;
};

struct Timeline
{
    QList<Entry> entries; // in ascending date order
    QDateTime reloadAfter;
};

// Answers what the widget shows: a placeholder, a single entry and a timeline.
// It keeps nothing between requests: every request reads the file anew.
class Provider
{
public:
    static Entry placeholder(const QDateTime &now);
    static Entry snapshotEntry(const QDateTime &now, const QString &location);
    static Timeline timeline(const QDateTime &now, const QString &location);

    // The timeline for figures already read. While counting, the total is carried
    // forward a minute per entry for half an hour, since the file was current when read.
    static Timeline timelineFor(const std::optional<WidgetSnapshot> &snapshot, const QDateTime &now);
};

} // namespace wl::widget
