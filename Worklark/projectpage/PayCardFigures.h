#pragma once

#include "datastore/Project.h"

#include <QString>

#include <optional>

namespace wl {

// The arithmetic and sentences of the pay card, as functions of a project record.
// The setters change the record and say whether they wrote anything; a missing
// divisor leaves the record alone instead of dividing by zero.

// Nearest cent, halves away from zero.
double roundToCents(double amount);

// What a working day and the whole job are worth on the record's own terms.
double payDayValue(const Project &project);
double payTotalValue(const Project &project);

bool setPayHourlyValue(Project &project, double value);
bool setPayDayValue(Project &project, double value);
bool setPayTotalValue(Project &project, double value);

// Switches the kind, keeping what an hour is worth wherever the new kind's
// fields allow it. Always writes (at least the kind).
void setPayKind(Project &project, PayKind kind);

// The sentence under the own-terms ledger; none when there is nothing to explain yet.
std::optional<QString> payExplanation(const Project &project, const QString &currency);

// The client's terms in one line ("€60.00 / hour").
QString clientRateLine(const Project &terms, const QString &currency);

// Where the work stands against the budget of a daily or fixed project.
struct PayProgress
{
    QString headline;
    QString money;
    bool showsBar = false;
    double fraction = 0;
    QString status; // empty: no status line
    bool statusOver = false;
    QString worth; // empty: no line
    QString agreedNote; // empty: no line

    bool over() const { return fraction > 1; }
};

PayProgress payProgress(const Project &terms, double hoursWorked, const QString &currency);

// The filled part of the budget bar: the whole bar when over, never thinner than a sliver.
double payBarFillWidth(double fraction, double barWidth);

} // namespace wl
