#pragma once

#include "look/Card.h"

#include <QList>
#include <QUuid>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace wl {

struct Project;
class Store;

// How long jobs (projects sold by the day or at a fixed price for agreed days)
// really took against the days sold: the most recently worked ones, and one
// sentence over all of them. Shows nothing when none of the projects is a job.
class JobsCard : public Card
{
    Q_OBJECT
public:
    struct Job
    {
        QUuid id;
        QString name;
        double sold = 0; // budget days
        double real = 0; // counted days at the project's hours per day

        // +0.2: took 20 % longer than sold.
        double difference() const { return sold > 0 ? (real - sold) / sold : 0; }
        friend bool operator==(const Job &, const Job &) = default;
    };

    static constexpr int listedJobs = 6;
    static constexpr double minimumSeconds = 3600;

    JobsCard(Store *store, const QList<QUuid> &projectIDs, QWidget *parent = nullptr);

    QList<QUuid> projectIDs() const { return m_projectIDs; }
    // Builds the card again from the store.
    void refresh();
    // Null while no job is shown.
    QLabel *summaryLabel() const { return m_summary; }

    // The job a project makes, judged on its effective pay terms (the client's where
    // it follows them), with its all-time seconds; none when it is no job.
    static std::optional<Job> jobOf(const Project &withTerms, double seconds);
    // The jobs among the projects, latest worked first; ties keep the given order.
    static QList<Job> jobs(const Store &store, const QList<QUuid> &projectIDs);
    // The plain mean of every job's difference, each job counting once.
    static double averageDifference(const QList<Job> &jobs);
    static QString summary(qsizetype jobCount, double averageDifference);

private:
    QWidget *makeContent(const QList<Job> &jobs);
    QWidget *makeRow(const Job &job);

    Store *m_store;
    QList<QUuid> m_projectIDs;
    QLabel *m_summary = nullptr;
    // The texts the content shows; a refresh that would show the same keeps it.
    QStringList m_shownTexts;
};

} // namespace wl
