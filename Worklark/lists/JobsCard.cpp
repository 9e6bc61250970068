/*
 * Compares the days worked on each job with the days sold, and shows the result as one sentence
 * and a short list. The static functions do the reckoning from the store without touching the
 * widget: jobs picks and orders, jobOf judges a single project, averageDifference and summary
 * condense the lot. refresh runs that chain, compares the resulting texts with those on show and
 * replaces the content only when they differ. With no job found the card empties and hides itself.
 */
#include "JobsCard.h"

#include "JobTexts.h"
#include "look/TextStyle.h"

#include "datastore/SpanTotals.h"
#include "datastore/Store.h"
#include "look/ElidingLabel.h"
#include "look/RefreshWhenSeen.h"
#include "look/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace wl {

namespace {

QString jobsPhrase(qsizetype count)
{
    // Without a translation loaded Qt only fills in %n and picks no plural form, so one job has
    // its own text.
    return count == 1 ? JobsCard::tr("1 job") : JobsCard::tr("%n jobs", nullptr, int(count));
}

QLabel *rowLabel(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    applyTextStyle(label, TextStyle::Callout);
    return label;
}

} // namespace

JobsCard::JobsCard(Store *store, const QList<QUuid> &projectIDs, QWidget *parent)
    : Card(16, parent)
    , m_store(store)
    , m_projectIDs(projectIDs)
{
    // A card as tall as its content, however much room the page offers.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // Store changes reach refresh() through this object's request and not directly.
    auto *sight = new RefreshWhenSeen(this, [this] { refresh(); }, true);
    connect(m_store, &Store::dbChanged, sight, &RefreshWhenSeen::request);
    refresh();
}

std::optional<JobsCard::Job> JobsCard::jobOf(const Project &withTerms, double seconds)
{
    // Both budgetDays and hoursPerDay must be above zero, as the days worked and difference()
    // divide by them. Exactly one hour of work is enough to count. With 2 days sold at 8 hours,
    // 72000 seconds are 20 hours or 2.5 days, a difference of 0.25.
    const bool soldByTheDay = withTerms.pay == PayKind::Daily || withTerms.pay == PayKind::Fixed;
    if (!soldByTheDay || withTerms.budgetDays <= 0 || withTerms.hoursPerDay <= 0 || seconds < minimumSeconds) {
        return std::nullopt;
    }
    return Job {withTerms.id, withTerms.name, withTerms.budgetDays, seconds / 3600 / withTerms.hoursPerDay};
}

QList<JobsCard::Job> JobsCard::jobs(const Store &store, const QList<QUuid> &projectIDs)
{
    // Fetched once for the whole history, then looked up for each project. Ids without a stored
    // project or without an entry here are skipped.
    const QHash<QUuid, double> seconds = store.secondsByProject(wholeHistory());
    QList<Job> found;
    for (const QUuid &id : projectIDs) {
        const std::optional<Project> project = store.project(id);
        if (!project) {
            continue;
        }
        const auto entry = seconds.constFind(id);
        if (entry == seconds.cend()) {
            continue;
        }
        // The client's terms are merged in first, because jobOf looks only at the terms on the
        // project it is given.
        if (const std::optional<Job> job = jobOf(store.projectWithClientTerms(*project), *entry)) {
            found.append(*job);
        }
    }
    // None or one needs no sorting, which saves the lookup of the latest ends.
    if (found.size() < 2) {
        return found;
    }

    QSet<QUuid> jobIDs;
    for (const Job &job : std::as_const(found)) {
        jobIDs.insert(job.id);
    }
    const QHash<QUuid, QDateTime> latestEnd = store.latestEnds(jobIDs);
    std::stable_sort(found.begin(), found.end(), [&latestEnd](const Job &a, const Job &b) {
        // The strict comparison puts the latest first and calls equal ends equivalent, so the
        // stable sort leaves those in the given order.
        return latestEnd.value(a.id) > latestEnd.value(b.id);
    });
    return found;
}

double JobsCard::averageDifference(const QList<Job> &jobs)
{
    if (jobs.isEmpty()) {
        return 0;
    }
    double sum = 0;
    // The size of a job carries no weight: 50 % over on a one-day job and 10 % under on a
    // twenty-day job average to 20 % over.
    for (const Job &job : jobs) {
        sum += job.difference();
    }
    return sum / static_cast<double>(jobs.size());
}

QString JobsCard::summary(qsizetype jobCount, double averageDifference)
{
    const QString phrase = jobsPhrase(jobCount);
    // Under five percent either way counts as on target and no figure is named, so 0.04 and -0.04
    // give the same sentence.
    if (std::abs(averageDifference) < 0.05) {
        return tr("Your jobs take about as long as you sell them (%1).").arg(phrase);
    }
    // The sign is dropped here because the wording, longer or less time, already carries it.
    const QString percent = QString::number(wholePercent(std::abs(averageDifference)));
    if (averageDifference > 0) {
        return tr("On average your jobs take %1% longer than sold (%2). Worth adding to your next quote.")
            .arg(percent, phrase);
    }
    return tr("On average your jobs take %1% less time than sold (%2).").arg(percent, phrase);
}

void JobsCard::refresh()
{
    const QList<Job> found = jobs(*m_store, m_projectIDs);
    if (found.isEmpty()) {
        // Cleared along with the content, so that summaryLabel() does not hand out a label that is
        // no longer shown. Emptying the texts as well makes the next job found count as a change.
        m_summary = nullptr;
        m_shownTexts.clear();
        setContent(nullptr);
        hide();
        return;
    }
    // The sentence covers every job, the rows only the first listedJobs. Using the same formatters
    // as the content ignores changes too small to read: 2.51 and 2.53 days are both "2.5 d".
    QStringList texts {summary(found.size(), averageDifference(found))};
    for (qsizetype i = 0; i < std::min<qsizetype>(found.size(), listedJobs); ++i) {
        const Job &job = found.at(i);
        texts << job.name << formatDaysShort(job.sold) << formatDaysShort(job.real)
              << formatPercentChange(job.difference());
    }
    if (texts == m_shownTexts && m_summary) {
        return;
    }
    m_shownTexts = texts;
    m_summary = nullptr;
    // makeContent also sets m_summary to the new label, so the reset above must come before it.
    setContent(makeContent(found));
    // Without a parent, showing would open the card as a window of its own.
    if (isHidden() && parentWidget()) {
        show();
    }
}

QWidget *JobsCard::makeContent(const QList<Job> &jobs)
{
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    auto *header = new QVBoxLayout;
    header->setSpacing(2);
    auto *title = new QLabel(tr("How long jobs really take"));
    title->setObjectName(QStringLiteral("title"));
    applyTextStyle(title, TextStyle::Title3, true);
    header->addWidget(title);
    m_summary = new QLabel(summary(jobs.size(), averageDifference(jobs)));
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    applyTextStyle(m_summary, TextStyle::Callout);
    makeSecondary(m_summary);
    header->addWidget(m_summary);
    stack->addLayout(header);

    auto *rows = new QVBoxLayout;
    rows->setSpacing(8);
    // The same limit as in refresh(). If the two differed, a change in a listed row could go
    // unnoticed or an unlisted one could cause a rebuild.
    for (qsizetype i = 0; i < std::min<qsizetype>(jobs.size(), listedJobs); ++i) {
        rows->addWidget(makeRow(jobs.at(i)));
    }
    stack->addLayout(rows);
    return content;
}

QWidget *JobsCard::makeRow(const Job &job)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("job"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);

    auto *name = new ElidingLabel(job.name);
    name->setObjectName(QStringLiteral("name"));
    applyTextStyle(name, TextStyle::Callout);
    // The name takes the spare width and is the part that shrinks when room is short.
    line->addWidget(name, 1);

    QLabel *sold = rowLabel(tr("%1 sold").arg(formatDaysShort(job.sold)), QStringLiteral("sold"));
    makeSecondary(sold);
    line->addWidget(sold);

    QLabel *real = rowLabel(tr("%1 real").arg(formatDaysShort(job.real)), QStringLiteral("real"));
    // Every row is laid out on its own, so fixed widths here and on the change label are what
    // align the figures from row to row.
    real->setFixedWidth(92);
    real->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(real);

    QLabel *change = rowLabel(formatPercentChange(job.difference()), QStringLiteral("change"));
    change->setFixedWidth(52);
    change->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only jobs more than five percent over stand out in colour; those 3 % over or under the days
    // sold stay in the secondary colour.
    const bool over = job.sold > 0 && job.difference() > 0.05;
    setPageTextColour(change, over ? projectColour(2, appearanceOf(palette())) : secondaryTextColour(palette()));
    line->addWidget(change);
    return row;
}

} // namespace wl

#include "moc_JobsCard.cpp"
