#pragma once

#include "datastore/Place.h"
#include "platform/InstalledApp.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// The questions and notices the tracker puts to the user. Panels show a card for each
// present value and answer through the tracker; the tracker itself never shows anything.
namespace wl {

struct PhaseAsk
{
    QUuid projectID;
    QList<QUuid> sessions;
    double seconds = 0;
    std::optional<QUuid> answer;

    bool operator==(const PhaseAsk &) const = default;
};

struct RunSummary
{
    struct Line
    {
        QUuid projectID;
        double sitting = 0;
        double today = 0;

        bool operator==(const Line &) const = default;
    };

    QList<Line> lines;
    QUuid stoppedProject;
    std::optional<PhaseAsk> phaseAsk;

    bool operator==(const RunSummary &) const = default;
};

struct SwitchPrompt
{
    InstalledApp app;
    Place place;
    QDateTime since;
    std::optional<QString> label;

    bool operator==(const SwitchPrompt &) const = default;
};

struct Notice
{
    QUuid id;
    std::optional<QUuid> projectID;
    QString project;
    int color = 0;
    QString detail;
    std::optional<SwitchPrompt> correction;

    bool operator==(const Notice &) const = default;
};

struct AwayReturn
{
    QUuid projectID;
    QDateTime from;
    QDateTime to;

    bool operator==(const AwayReturn &) const = default;
};

struct RoundAsk
{
    QUuid projectID;
    int days = 0;
    QDateTime start;
    int number = 0;

    bool operator==(const RoundAsk &) const = default;
};

struct AppSuggestion
{
    QUuid projectID;
    InstalledApp app;
    QString with;

    bool operator==(const AppSuggestion &) const = default;
};

struct StillWorkingAsk
{
    QUuid projectID;
    QString detail;
    QList<RunSummary::Line> lines;
    QDateTime since;
    bool checkIn = false;
    double counted = 0;
    QDateTime asked;

    bool operator==(const StillWorkingAsk &) const = default;
};

// Biggest sitting first; equal sittings keep the order they came in.
void sortSittingLines(QList<RunSummary::Line> &lines);

} // namespace wl
