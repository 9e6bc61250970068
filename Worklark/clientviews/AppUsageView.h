#pragma once

#include "datastore/Period.h"
#include "mainwindow/PageContext.h"
#include "mainwindow/PageToolbar.h"
#include "platform/InstalledApp.h"

#include <QPointer>
#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace wl {

class AppCatalog;
class DayTimeline;
class PeriodMenu;

using AppSeconds = QList<QPair<QString, double>>;

// Largest first; equal seconds keep their order.
void sortBySecondsDescending(AppSeconds &rows);

// Where the time at the computer went: each application with its time and a
// bar, under the spans of today or yesterday that are on no project.
class AppUsageView : public QScrollArea, public PageToolbar
{
    Q_OBJECT
public:
    static constexpr double minimumSeconds = 60;
    static constexpr double smallestBar = 6;

    AppUsageView(const PageContext &context, AppCatalog *catalog, Period period = Period::today,
                 QWidget *parent = nullptr);

    // An application's name: the catalogue's, without a trailing ".app"; the
    // identifier itself when the application is unknown.
    static QString appName(const QString &bundleID, const QList<InstalledApp> &apps);
    static QString withoutAppSuffix(const QString &name);
    // The listed applications of the usage: a minute or more, not this program.
    static AppSeconds rows(const QHash<QString, double> &usage);
    // The width of a bar for seconds against the largest, in a row of that width.
    static double barWidth(double width, double seconds, double largest);

    Period period() const { return m_period; }
    void setPeriod(Period period);
    DayTimeline *timeline() const { return m_timeline; }
    QString appName(const QString &bundleID) const;

    QWidget *makeToolbar() override;
    void refresh();

private:
    QDateTime now() const;

    PageContext m_context;
    AppCatalog *m_catalog;
    Period m_period;
    DayTimeline *m_timeline = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_phrase = nullptr;
    QVBoxLayout *m_list = nullptr;
    QPointer<PeriodMenu> m_periodMenu;
};

} // namespace wl
