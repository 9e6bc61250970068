#pragma once

#include "OverviewParts.h"

#include "datastore/Project.h"
#include "datastore/Session.h"
#include "mainwindow/PageContext.h"
#include "mainwindow/PageToolbar.h"
#include "datastore/Period.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>

class QVBoxLayout;

namespace wl {

class ExportMenu;
class PeriodTile;
class ProjectLine;
class SessionList;
class TodayTile;

// The dashboard of one report period: today's and the period's figures, the
// projects with time in the period and the latest day's sessions. It writes
// nothing to the store; a click on a project line selects that project.
class OverviewView : public QScrollArea, public PageToolbar
{
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 760;

    OverviewView(const PageContext &context, const OverviewParts &parts = {}, QWidget *parent = nullptr);

    Period period() const { return m_period; }
    void setPeriod(Period period);
    bool showsEarlierDays() const { return m_showsEarlierDays; }

    // Reads the store again; the store's changes and the tracker's tick call it.
    void refresh();

    // Add time, the export menu for the page's period and the recommend button.
    QWidget *makeToolbar() override;

    TodayTile *todayTile() const { return m_today; }
    PeriodTile *periodTile() const { return m_periodTile; }
    QList<ProjectLine *> projectLines() const;
    // The text shown while no project has time in the period; null otherwise.
    QLabel *emptyText() const { return m_emptyText; }
    QLabel *projectsHeader() const { return m_header; }
    // Null while hidden.
    QPushButton *daysToggle() const { return m_toggle; }
    QWidget *monthlyChart() const { return m_chart; }
    // With earlier days, those read so far: the list reads more as it is scrolled.
    QList<Session> shownSessions() const { return m_shown; }
    SessionList *sessionList() const { return m_sessionList; }

private:
    QDateTime trackerNow() const;
    // The time the period is measured around.
    QDateTime pageNow() const;
    void rebuildVariablePart();
    void rebuildVariablePart(const TimeSpan &interval, const QHash<QUuid, double> &totals);
    QWidget *makeProjectsCard(const QList<Project> &listed, const QHash<QUuid, double> &totals,
                              const QHash<QUuid, double> &allTime);

    PageContext m_context;
    OverviewParts m_parts;
    Period m_period = Period::thisWeek;
    bool m_showsEarlierDays = false;

    QVBoxLayout *m_column = nullptr;
    TodayTile *m_today = nullptr;
    PeriodTile *m_periodTile = nullptr;
    QWidget *m_variable = nullptr;
    QPointer<QWidget> m_chart;
    TimeSpan m_chartInterval;
    QPointer<QWidget> m_jobsCard;
    QList<QUuid> m_jobsCardProjects;
    QPointer<QLabel> m_emptyText;
    QPointer<QLabel> m_header;
    QPointer<QPushButton> m_toggle;
    QList<QPointer<ProjectLine>> m_lines;
    // What the projects card was made from, so that a tick that changes only figures
    // replaces the lines whose figures changed instead of the whole page.
    struct LineFigures
    {
        double seconds;
        double allTime;
        bool operator==(const LineFigures &) const = default;
    };
    QList<Project> m_listed;
    QList<LineFigures> m_lineFigures;
    bool m_toggleShown = false;
    bool m_builtEarlierDays = false;
    Period m_builtPeriod = Period::thisWeek;
    bool m_built = false;
    bool updateInPlace(const TimeSpan &interval, const QList<Project> &listed, const QHash<QUuid, double> &totals,
                       const QHash<QUuid, double> &allTime);
    QHash<QUuid, double> allTimeTotals(const QHash<QUuid, double> &totals) const;
    void listSessions(const TimeSpan &interval, const QList<Session> &latestDay);
    ProjectLine *makeLine(const Project &project, const LineFigures &figures);
    QList<Session> m_shown;
    QPointer<ExportMenu> m_exportMenu;
    // Kept across refreshes, so that an editor opened from one of its rows stays open.
    SessionList *m_sessionList = nullptr;
};

} // namespace wl
