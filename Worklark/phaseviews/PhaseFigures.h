#pragma once

#include "datastore/PhaseLine.h"
#include "datastore/Project.h"
#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl {

class Store;

// The figures of one project's phase list, worked out again on every rebuild.
struct PhaseFigures
{
    Q_DECLARE_TR_FUNCTIONS(PhaseFigures)

public:
    Project project;
    double hoursPerDay = 0; // the client's when the project follows its client's rate
    QList<PhaseLine> lines;
    double total = 0;        // seconds of the top-level phases
    double plannedTotal = 0; // days planned for the top-level phases
    double scale = 1;        // the seconds the whole bar stands for
    double outside = 0;      // seconds in no listed phase

    // Nothing for a project the store doesn't hold.
    static std::optional<PhaseFigures> of(const Store &store, const QUuid &projectID);

    double days(double seconds) const;
    // The second line of a phase's figures; empty when there is nothing to say.
    struct DayLine
    {
        QString text;
        bool overPlan = false;
    };
    DayLine dayLine(const PhaseLine &line) const;

    // An empty sub-phase shows only while it is current or it or its parent is open.
    static bool isShown(const PhaseLine &line, const std::optional<QUuid> &current, const std::optional<QUuid> &open);
    // A segment's width on a bar of the given width; 0 draws none.
    static double segmentWidth(double seconds, double barWidth, double scale);

    // The phase's name with the first three names of its and its sub-phases' apps.
    static QString menuTitle(const Store &store, const Phase &phase);
    // The store's top-level phases the project doesn't list yet.
    static QList<Phase> offered(const Store &store, const Project &project);
    // A menu entry of a phase line: sub-phases indented under their parent.
    static QString lineTitle(const PhaseLine &line);
    // What the detail says about a phase listed by this many projects; empty for one.
    static QString sharingText(int useCount);

    static constexpr int outsideMinimumSeconds = 60;
};

} // namespace wl
