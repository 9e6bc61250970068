#pragma once

#include "FeedbackRound.h"
#include "PayKind.h"
#include "ProjectPhase.h"

#include <QList>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace wl {

// A project: its pay terms, budget, learned places, rounds and phases.
struct Project
{
    QUuid id;
    QString name;
    double rate = 0;
    qint64 color = 0; // palette index; 0 means no colour yet
    std::optional<QUuid> groupID;
    bool archived = false;
    PayKind pay = PayKind::Hourly;
    double dayRate = 0;
    double hoursPerDay = 8;
    double budgetDays = 0;
    double budgetTotal = 0;
    std::optional<QUuid> clientID;
    bool followsClientRate = true;
    QStringList knownAs;
    QList<FeedbackRound> rounds;
    QStringList declinedApps;
    QList<ProjectPhase> phases;
    std::optional<QUuid> currentPhaseID;
    std::optional<QString> teamID;
    std::optional<QStringList> people;

    friend bool operator==(const Project &a, const Project &b);
};

// Agrees with operator==.
size_t qHash(const Project &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::Project, Q_RELOCATABLE_TYPE);
