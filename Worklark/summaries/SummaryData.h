#pragma once

#include "datastore/Client.h"
#include "datastore/Period.h"
#include "datastore/Project.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl {

class Store;

// What one period's work amounts to, per client and project. Nothing of it is
// stored: every reader builds a fresh one from the store.
struct SummaryData
{
    struct Line
    {
        // The stored project as it was, with its own pay terms (not its client's).
        Project project;
        double seconds = 0;
        double amount = 0;
    };

    struct Block
    {
        // None for projects without a client and for projects whose client is gone.
        std::optional<Client> client;
        QList<Line> lines;

        // The client's identifier, or "none"; two blocks without client share it.
        QString identity() const;
        double totalSeconds() const;
        double totalAmount() const;
    };

    QString title;
    QString range;
    QList<Block> blocks;

    double totalSeconds() const;
    double totalAmount() const;

    // Reads the store only. now decides which day, week, month or year the period is.
    static SummaryData build(const Store &store, Period period, const std::optional<QUuid> &client,
                             const QDateTime &now);
};

// The shortest time a project needs in the period to get a line.
constexpr double summaryMinimumSeconds = 60;

} // namespace wl
