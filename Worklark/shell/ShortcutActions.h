#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUuid>

#include <functional>

namespace wl {

class Clock;
class Store;
class Tracker;

// A project as the scripting actions offer and accept it.
struct ProjectEntity
{
    QUuid id;
    QString name;

    bool operator==(const ProjectEntity &) const = default;
};

// The actions other programs and the command line can run: start counting a
// project, stop counting and say today's hours. They act on the running
// program's store and tracker, and answer with fixed texts while there are none.
class ShortcutActions
{
public:
    struct Parts
    {
        Store *store = nullptr;
        Tracker *tracker = nullptr;
    };
    // Asked on every run, so the actions follow the program's own lifetime.
    using PartsSource = std::function<Parts()>;

    struct Answer
    {
        QString value;
        QString dialog;
    };

    ShortcutActions(PartsSource parts, Clock *clock);

    // The projects for these identifiers, in this order, leaving out unknown ones.
    QList<ProjectEntity> entities(const QList<QUuid> &ids) const;
    // The recently used projects (at most 20), then every other active project.
    QList<ProjectEntity> suggestedEntities() const;

    QString startCounting(const ProjectEntity &project) const;
    // Whether the tracker counts this project now.
    bool isCounting(const QUuid &projectID) const;
    QString stopCounting() const;
    Answer todaysHours() const;
    // Today's seconds of each project the tray menu lists for today, in stored order.
    QList<QPair<QString, double>> todaysProjects() const;

private:
    PartsSource m_parts;
    Clock *m_clock;
};

} // namespace wl
