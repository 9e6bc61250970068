/*
 * Builds a scrolling page with a part that is made once (the optional now card, the two tiles) and
 * a variable part below it that depends on the period. A refresh works out the period's interval
 * and its seconds per project a single time and hands both to the period tile and to the variable
 * part. The variable part first tries to change its figures in place and is torn down and refilled
 * only when its structure no longer fits. The members that record what was last built are what
 * that decision compares against, so a rebuild must set them before the next refresh.
 */
#include "OverviewView.h"

#include "OverviewFigures.h"
#include "PeriodTile.h"
#include "ProjectLine.h"
#include "RecommendButton.h"
#include "SessionList.h"
#include "TileNumbers.h"
#include "TodayTile.h"

#include "datastore/SpanTotals.h"
#include "datastore/Store.h"
#include "exports/ExportMenu.h"
#include "look/Card.h"
#include "look/DiscardLater.h"
#include "look/Divider.h"
#include "look/RefreshWhenSeen.h"
#include "look/PageColumn.h"
#include "look/SecondaryText.h"
#include "mainwindow/Navigator.h"
#include "platform/Clock.h"
#include "sessionediting/AddTimeButton.h"
#include "tracking/Tracker.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wl {

namespace {

} // namespace

OverviewView::OverviewView(const PageContext &context, const OverviewParts &parts, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_parts(parts)
{
    setWindowTitle(tr("Overview"));
    m_column = makePageColumn(this, maximumColumnWidth, 24);
    m_column->setSpacing(18);
    QWidget *columnHost = m_column->parentWidget();

    if (m_parts.nowCard) {
        m_column->addWidget(m_parts.nowCard(columnHost));
    }

    // The tiles get the time as a function, so they can read it anew at each update instead of
    // keeping the moment of construction.
    auto now = [this] {
        return trackerNow();
    };
    m_today = new TodayTile(m_context.services.store, m_context.services.tracker, now);
    m_periodTile = new PeriodTile(m_context.services.store, now);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(14);
    tiles->addWidget(m_today, 1);
    tiles->addWidget(m_periodTile, 1);
    m_column->addLayout(tiles);
    // The tile only reports the choice. Its title and check marks change when setPeriod refreshes
    // the page and the new period comes back through setFigures.
    connect(m_periodTile, &PeriodTile::periodChosen, this, &OverviewView::setPeriod);

    m_variable = new QWidget;
    auto *variable = new QVBoxLayout(m_variable);
    variable->setContentsMargins(0, 0, 0, 0);
    variable->setSpacing(18);
    m_column->addWidget(m_variable);
    // Starts as a hidden child outside any layout; the rebuild moves it into the sessions block
    // and shows it.
    m_sessionList = new SessionList(m_context.services.store, m_context.services.tracker, m_parts.sessionEditor,
                                    m_variable);
    m_sessionList->hide();
    m_column->addStretch(1);

    auto *sight = new RefreshWhenSeen(this, [this] { refresh(); });
    connect(m_context.services.store, &Store::dbChanged, sight, &RefreshWhenSeen::request);
    if (m_context.services.tracker) {
        connect(m_context.services.tracker, &Tracker::nowChanged, sight, &RefreshWhenSeen::request);
    }
    // The first fill is called directly, so the page has its content when the constructor returns.
    // Nothing is built yet, so it takes the full rebuild.
    refresh();
}

void OverviewView::setPeriod(Period period)
{
    // Choosing the period already shown would only read the same figures again.
    if (period == m_period) {
        return;
    }
    m_period = period;
    // The export menu holds its own copy of the period. The pointer is null until the toolbar is
    // made and again once the menu is deleted.
    if (m_exportMenu) {
        m_exportMenu->setPeriod(period);
    }
    refresh();
}

// Returns a widget without a parent, so the caller takes it over. The export menu starts with the
// page's present period and setPeriod keeps it in step afterwards.
QWidget *OverviewView::makeToolbar()
{
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new AddTimeButton(std::nullopt, m_parts.sessionEditor));
    // The product's name starts the file name in every language.
    m_exportMenu = new ExportMenu(m_context.services,
                                  ExportMenu::Scope {m_period, std::nullopt, std::nullopt, QStringLiteral("Worklark"), true});
    row->addWidget(m_exportMenu);
    // The recommend button dereferences the settings when it makes its links, so it needs them;
    // the account may be null.
    if (m_context.services.settings) {
        row->addWidget(new RecommendButton(m_context.services.account, m_context.services.settings));
    }
    return items;
}

QDateTime OverviewView::trackerNow() const
{
    return m_context.services.trackerNow();
}

QList<ProjectLine *> OverviewView::projectLines() const
{
    QList<ProjectLine *> lines;
    // A line deleted elsewhere leaves a null pointer in its place. Those are skipped, so the
    // result can be shorter than m_lines and its indexes need not match.
    for (const QPointer<ProjectLine> &line : m_lines) {
        if (line) {
            lines.append(line);
        }
    }
    return lines;
}

// The totals are read once and shared, so the period tile and the project lines show figures of
// the same moment.
void OverviewView::refresh()
{
    const Store *store = m_context.services.store;
    const TimeSpan interval = periodInterval(m_period, pageNow());
    const QHash<QUuid, double> totals = store->secondsByProject(interval);
    m_today->refresh();
    m_periodTile->setFigures(m_period, totals);
    rebuildVariablePart(interval, totals);
}

// The clock service, when there is one, decides which week or month is the present one; the
// tracker's time stands in without it.
QDateTime OverviewView::pageNow() const
{
    return m_context.services.clock ? m_context.services.clock->now() : trackerNow();
}

// Used by the days toggle through a queued call. It reads the totals again, since they may have
// grown between the click and this call, and leaves the tiles alone because the toggle changes
// nothing in them.
void OverviewView::rebuildVariablePart()
{
    const TimeSpan interval = periodInterval(m_period, pageNow());
    rebuildVariablePart(interval, m_context.services.store->secondsByProject(interval));
}

// With the all-time period the totals at hand already cover the whole history, which saves a
// second pass over the store.
QHash<QUuid, double> OverviewView::allTimeTotals(const QHash<QUuid, double> &totals) const
{
    return m_period == Period::allTime
        ? totals
        : m_context.services.store->secondsByProject(wholeHistory());
}

// Returns true when the page already shows the new figures, false when the caller must rebuild.
// Nearly all checks come before the first change; a false from inside the loop may leave some
// lines updated, which does no harm because the rebuild makes them all again.
bool OverviewView::updateInPlace(const TimeSpan &interval, const QList<Project> &listed,
                                 const QHash<QUuid, double> &totals, const QHash<QUuid, double> &allTime)
{
    const bool chartWanted = isLongPeriod(m_period) && m_parts.monthlyChart;
    // Each of these means other widgets, not just other figures: another period or days mode,
    // another list of projects (a new order counts too), or a chart that must come, go or cover
    // another interval. An empty list is sent to the rebuild as well, since that page has a text
    // instead of lines.
    if (!m_built || m_builtPeriod != m_period || m_builtEarlierDays != m_showsEarlierDays || listed.isEmpty() || listed != m_listed
        || m_lines.size() != listed.size() || chartWanted != bool(m_chart)
        || (chartWanted && m_chartInterval != interval)) {
        return false;
    }
    Store *store = m_context.services.store;
    // The jobs card was made for a fixed list of ids, so a project that joins, leaves or changes
    // place in the active list calls for a new card.
    if (m_parts.jobsCard) {
        QList<QUuid> ids;
        for (const Project &project : store->activeProjects()) {
            ids.append(project.id);
        }
        if (!m_jobsCard || ids != m_jobsCardProjects) {
            return false;
        }
    }
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QList<Session> latest = m_showsEarlierDays ? QList<Session>() : latestDays(*store, interval, 1, zone);
    // Only the latest-day mode needs this test. With earlier days shown the rebuild asks for the
    // toggle without looking at the store, so its answer cannot have changed since.
    if (!m_showsEarlierDays && showsDaysToggle(hasEarlierDays(*store, interval, latest, zone), false) != m_toggleShown) {
        return false;
    }
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const Project &project = listed.at(i);
        const LineFigures figures {totals.value(project.id, 0), allTime.value(project.id, 0)};
        ProjectLine *old = m_lines.at(i);
        if (!old) {
            return false;
        }
        // Most lines stand still during a tick. With three projects listed and only the second
        // counting, its seconds go from 3600 to 3601 and the other two lines are left untouched.
        if (figures == m_lineFigures.at(i)) {
            continue;
        }
        m_lineFigures[i] = figures;
        // The line refuses when its pay line changes form, as when the used share goes from 0.99
        // to 1.01. Only then is it exchanged for a new one.
        if (old->setFigures(*store, project, figures.seconds, figures.allTime)) {
            continue;
        }
        ProjectLine *line = makeLine(project, figures);
        // replaceWidget hands back the layout item of the old widget, which the caller has to
        // delete; the old widget itself survives. The new line takes the same place, so index i
        // still means the same project.
        delete old->parentWidget()->layout()->replaceWidget(old, line);
        // The line's own button may have started this change.
        discardLater(old);
        m_lines[i] = line;
    }
    listSessions(interval, latest);
    return true;
}

void OverviewView::rebuildVariablePart(const TimeSpan &interval, const QHash<QUuid, double> &totals)
{
    Store *store = m_context.services.store;
    const QList<Project> listedNow = listedProjects(store->db().projects, totals);
    const QHash<QUuid, double> allTime = allTimeTotals(totals);
    if (updateInPlace(interval, listedNow, totals, allTime)) {
        return;
    }
    // Records what this build is made from, for updateInPlace to compare at the next refresh.
    m_built = true;
    m_builtPeriod = m_period;
    m_builtEarlierDays = m_showsEarlierDays;
    m_listed = listedNow;
    m_lineFigures.clear();
    m_toggleShown = false;
    auto *layout = static_cast<QVBoxLayout *>(m_variable->layout());
    m_sessionList->hide();
    // The list sits inside the old sessions block, which is thrown away below. Without a move to
    // m_variable first, it would be deleted along with that block, and an editor opened from its
    // rows with it.
    m_sessionList->setParent(m_variable);
    // The chart and the jobs card follow the store themselves: they are kept
    // while what they were made for stays the same.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->widget() != m_chart && item->widget() != m_jobsCard) {
            discardLater(item->widget());
        }
        // Deleting the item frees only the layout's entry. The kept chart and jobs card remain
        // children of m_variable and are added again further down.
        delete item;
    }
    m_lines.clear();
    m_shown.clear();

    const bool chartWanted = isLongPeriod(m_period) && m_parts.monthlyChart;
    // A chart covers one interval, so it is dropped when the period changes or when the date moves
    // the interval on.
    if (m_chart && (!chartWanted || m_chartInterval != interval)) {
        discardLater(m_chart);
        m_chart = nullptr;
    }
    if (chartWanted) {
        if (!m_chart) {
            m_chart = m_parts.monthlyChart(interval, m_variable);
            m_chartInterval = interval;
        }
        layout->addWidget(m_chart);
    }

    const QList<Project> &listed = listedNow;
    // The page without counted time ends here: no project lines, sessions or jobs card. The list
    // is emptied although hidden, so old rows do not linger, and the jobs card has to go because a
    // child outside the layout would stay visible at its old place.
    if (listed.isEmpty()) {
        auto *card = new Card(16);
        m_emptyText = new QLabel(tr("No time counted %1 yet. Open one of your work apps and Worklark asks which "
                                    "project to start.")
                                     .arg(periodEmptyPhrase(m_period)));
        m_emptyText->setTextFormat(Qt::PlainText);
        m_emptyText->setWordWrap(true);
        makeSecondary(m_emptyText);
        card->setContent(m_emptyText);
        layout->addWidget(card);
        m_sessionList->setSessions({});
        discardLater(m_jobsCard);
        m_jobsCard = nullptr;
        return;
    }

    layout->addWidget(makeProjectsCard(listed, totals, allTime));

    // In the earlier-days mode the list reads its sessions itself, so none are fetched here.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QList<Session> latest = m_showsEarlierDays ? QList<Session>() : latestDays(*store, interval, 1, zone);
    auto *sessionsBlock = new QWidget;
    auto *block = new QVBoxLayout(sessionsBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(8);
    listSessions(interval, latest);
    block->addWidget(m_sessionList);
    // The explicit hide above outlasts being added to a layout, so the list must be shown again.
    m_sessionList->show();
    // In the earlier-days mode the store is not asked for earlier days; the second argument alone
    // tells that the toggle is needed for the way back.
    m_toggleShown = showsDaysToggle(!m_showsEarlierDays && hasEarlierDays(*store, interval, latest, zone),
                                    m_showsEarlierDays);
    if (m_toggleShown) {
        m_toggle = new QPushButton(m_showsEarlierDays ? tr("Only the latest day") : tr("Earlier days"));
        m_toggle->setFlat(true);
        m_toggle->setCursor(Qt::PointingHandCursor);
        makeSecondary(m_toggle);
        // The changed flag no longer equals m_builtEarlierDays, so the queued call fails the
        // in-place test and rebuilds.
        connect(m_toggle, &QPushButton::clicked, this, [this] {
            m_showsEarlierDays = !m_showsEarlierDays;
            // Rebuilding deletes the button that is calling back, so wait for the turn to end.
            QMetaObject::invokeMethod(this, qOverload<>(&OverviewView::rebuildVariablePart), Qt::QueuedConnection);
        });
        block->addWidget(m_toggle, 0, Qt::AlignHCenter);
    }
    layout->addWidget(sessionsBlock);

    if (m_parts.jobsCard) {
        QList<QUuid> ids;
        for (const Project &project : store->activeProjects()) {
            ids.append(project.id);
        }
        if (m_jobsCard && m_jobsCardProjects != ids) {
            discardLater(m_jobsCard);
            m_jobsCard = nullptr;
        }
        if (!m_jobsCard) {
            m_jobsCard = m_parts.jobsCard(ids, m_variable);
            m_jobsCardProjects = ids;
        }
        layout->addWidget(m_jobsCard);
    }
}

// Fills the list in the way the mode asks for; latestDay is ignored while earlier days are shown.
// m_shown is copied afterwards, so it holds what the list has after the change.
void OverviewView::listSessions(const TimeSpan &interval, const QList<Session> &latestDay)
{
    // Earlier days are read by the list itself, as far as it is built.
    if (m_showsEarlierDays) {
        m_sessionList->setPeriod(interval);
    } else {
        m_sessionList->setSessions(latestDay);
    }
    m_shown = m_sessionList->sessions();
}

// The click handler captures the id by value, because the project reference is gone long before a
// click comes. Without a navigator a click does nothing.
ProjectLine *OverviewView::makeLine(const Project &project, const LineFigures &figures)
{
    auto *line = new ProjectLine(m_context.services.store, project, figures.seconds, figures.allTime);
    const QUuid id = project.id;
    connect(line, &ProjectLine::clicked, this, [this, id] {
        if (m_context.services.navigator) {
            m_context.services.navigator->setSelection(Destination::project(id));
        }
    });
    return line;
}

// Appends to m_lineFigures and m_lines in the order of the listed projects, so one index means the
// same project in all three. Both lists must be empty before the call. A project missing from a
// total counts as 0 seconds.
QWidget *OverviewView::makeProjectsCard(const QList<Project> &listed, const QHash<QUuid, double> &totals,
                                        const QHash<QUuid, double> &allTime)
{
    auto *card = new Card(20);
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_header = new QLabel(tr("Projects %1").arg(periodEmptyPhrase(m_period)));
    styleCaption(m_header);
    stack->addWidget(m_header);
    stack->addSpacing(4);
    for (const Project &project : listed) {
        stack->addSpacing(10);
        stack->addWidget(makeDivider());
        stack->addSpacing(10);
        const LineFigures figures {totals.value(project.id, 0), allTime.value(project.id, 0)};
        m_lineFigures.append(figures);
        ProjectLine *line = makeLine(project, figures);
        stack->addWidget(line);
        m_lines.append(line);
    }
    card->setContent(content);
    return card;
}

} // namespace wl

#include "moc_OverviewView.cpp"
