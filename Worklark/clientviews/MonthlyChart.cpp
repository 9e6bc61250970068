/*
 * Shows the money earned per calendar month as a card with bars, a best month and an average, and
 * hides itself below two months. refresh drives it: the earliest matching session and the interval
 * give month spans, monthsOf sums the store's time over them, and the result goes to the bars and
 * labels. Month boundaries are computed in a time zone but kept as UTC moments, so they are
 * converted back before a date is read from them. The calculating methods take store, time and
 * zone as arguments and touch no widgets.
 */
#include "MonthlyChart.h"

#include "MonthBars.h"

#include "datastore/Store.h"
#include "look/TextStyle.h"
#include "look/RefreshWhenSeen.h"
#include "look/Symbols.h"
#include "platform/Clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimeZone>
#include <QVBoxLayout>

namespace wl {

namespace {

// The date is read in the zone, not in UTC: 31 January 23:30 UTC is already 1 February at UTC+1,
// so the result is the start of February there, stored as 31 January 23:00 UTC.
QDateTime monthStart(const QDateTime &moment, const QTimeZone &zone)
{
    const QDate day = moment.toTimeZone(zone).date();
    return QDate(day.year(), day.month(), 1).startOfDay(zone).toUTC();
}

// start has to go back to the zone first. February at UTC+1 begins on 31 January in UTC; reading
// that date would give February again, and the loop in monthSpans would not advance.
QDateTime nextMonthStart(const QDateTime &start, const QTimeZone &zone)
{
    const QDate day = start.toTimeZone(zone).date();
    return QDate(day.year(), day.month(), 1).addMonths(1).startOfDay(zone).toUTC();
}

// No set means all projects, while an empty set matches none. Sessions may be in any order, and
// those without a valid start are skipped.
std::optional<QDateTime> earliestStart(const QList<Session> &sessions, const std::optional<QSet<QUuid>> &projectIDs)
{
    // Milliseconds: comparing them is much cheaper than comparing dates over years of sessions.
    std::optional<qint64> earliest;
    for (const Session &session : sessions) {
        if (projectIDs && !projectIDs->contains(session.projectID)) {
            continue;
        }
        if (!session.start.isValid()) {
            continue;
        }
        const qint64 start = session.start.toMSecsSinceEpoch();
        if (!earliest || start < *earliest) {
            earliest = start;
        }
    }
    if (!earliest) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(*earliest, Qt::UTC);
}

// The returned row becomes the parent of text as well as the icon. The icon is three quarters of
// the text height, 12 for a line of 16.
QWidget *symbolLabel(const QString &symbol, QLabel *text)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto *icon = new QLabel;
    const int edge = text->fontMetrics().height() * 3 / 4;
    icon->setPixmap(symbolIcon(symbol, secondaryTextColour(text->palette())).pixmap(edge, edge));
    line->addWidget(icon);
    line->addWidget(text);
    return row;
}

} // namespace

MonthlyChart::MonthlyChart(Store *store, Clock *clock, const std::optional<QSet<QUuid>> &projectIDs,
                           const TimeSpan &interval, QWidget *parent)
    : Card(16, parent)
    , m_store(store)
    , m_clock(clock)
    , m_projectIDs(projectIDs)
    , m_interval(interval)
{
    // A card as tall as its content, however much room the page offers.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // Creates the labels and bars that refresh writes to, so it has to run first.
    buildContent();
    auto *sight = new RefreshWhenSeen(this, [this] { refresh(); }, true);
    // Store changes go through sight, whereas the call below fills the card directly and decides
    // whether it starts out hidden.
    connect(m_store, &Store::dbChanged, sight, &RefreshWhenSeen::request);
    refresh();
}

void MonthlyChart::buildContent()
{
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);

    auto *title = new QLabel(tr("Per month"));
    title->setObjectName(QStringLiteral("title"));
    applyTextStyle(title, TextStyle::Subheadline, true);
    makeSecondary(title);
    stack->addWidget(title);

    m_bars = new MonthBars;
    stack->addWidget(m_bars);

    auto *figures = new QHBoxLayout;
    figures->setSpacing(16);
    m_bestText = new QLabel;
    m_average = new QLabel;
    for (QLabel *label : {m_bestText, m_average}) {
        label->setTextFormat(Qt::PlainText);
        applyTextStyle(label, TextStyle::Caption);
        makeSecondary(label);
    }
    // The row is kept besides its label so that icon and text are hidden together; bestLabel asks
    // the row for that reason.
    m_best = symbolLabel(QStringLiteral("arrow.up.right"), m_bestText);
    figures->addWidget(m_best);
    figures->addWidget(symbolLabel(QStringLiteral("equal"), m_average));
    figures->addStretch(1);
    stack->addLayout(figures);
    setContent(content);
}

QDateTime MonthlyChart::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
}

void MonthlyChart::setInterval(const TimeSpan &interval)
{
    if (interval == m_interval) {
        return;
    }
    m_interval = interval;
    refresh();
}

QLabel *MonthlyChart::bestLabel() const
{
    return m_best->isHidden() ? nullptr : m_bestText;
}

void MonthlyChart::refresh()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // Finding the earliest start walks through the sessions, so the result is reused while their
    // count and revision stand still. The interval is not part of this check because the search
    // does not depend on it.
    if (m_earliestSessions != m_store->db().sessions.size() || m_earliestRevision != m_store->sessionsRevision()) {
        m_earliest = earliestStart(m_store->db().sessions, m_projectIDs);
        m_earliestSessions = m_store->db().sessions.size();
        m_earliestRevision = m_store->sessionsRevision();
    }
    m_months = monthsOf(*m_store, m_projectIDs, monthSpans(m_earliest, m_interval, now(), zone));
    // Nothing to compare with fewer than two months. The later show brings the card back when a
    // refresh finds enough.
    if (m_months.size() < 2) {
        hide();
        return;
    }

    QList<MonthBars::Bar> bars;
    bars.reserve(m_months.size());
    for (const Month &month : std::as_const(m_months)) {
        // start is a UTC moment; without the conversion, a zone east of UTC would put the bar
        // under the previous month's name.
        bars.append({month.start.toTimeZone(zone).date(), month.money});
    }
    const Store *store = m_store;
    // MonthBars keeps this function and calls it again while painting, so the store has to outlive
    // the chart.
    m_bars->setBars(bars, [store](double value) { return store->money(value); });

    // The index is valid because at least two months are left at this point.
    const Month &best = m_months.at(bestMonth(m_months));
    m_best->setVisible(best.money > 0);
    m_bestText->setText(tr("Best: %1 · %2")
                            .arg(monthAndYear(best.start.toTimeZone(zone).date(), QLocale()), m_store->money(best.money)));
    m_average->setText(tr("Average: %1 a month").arg(m_store->money(averageMoney(m_months))));

    // Without a parent, showing would open the card as a window of its own.
    if (isHidden() && parentWidget()) {
        show();
    }
}

// Lists whole months from the later of first session and interval start up to the earlier of now
// and interval end. A first session on 10 March and a now of 5 May, within a longer interval, give
// March, April and May, the first and last in full length. The limit is exclusive: an interval
// ending as May begins stops with April. maximumMonths bounds the list, and an invalid start ends
// the loop.
QList<TimeSpan> MonthlyChart::monthSpans(const std::optional<QDateTime> &earliestStart, const TimeSpan &interval,
                                         const QDateTime &now, const QTimeZone &zone)
{
    QList<TimeSpan> spans;
    if (!earliestStart || !earliestStart->isValid()) {
        return spans;
    }
    const QDateTime first = std::max(*earliestStart, interval.start);
    const QDateTime limit = std::min(now, interval.end);
    QDateTime cursor = monthStart(first, zone);
    while (cursor.isValid() && cursor < limit && spans.size() < maximumMonths) {
        const QDateTime next = nextMonthStart(cursor, zone);
        spans.append({cursor, next});
        cursor = next;
    }
    return spans;
}

// Does the work of refresh for given arguments, searching for the earliest start on each call
// instead of reusing the chart's stored one.
QList<MonthlyChart::Month> MonthlyChart::months(const Store &store, const std::optional<QSet<QUuid>> &projectIDs,
                                                const TimeSpan &interval, const QDateTime &now, const QTimeZone &zone)
{
    if (projectIDs && projectIDs->isEmpty()) {
        return {};
    }
    return monthsOf(store, projectIDs, monthSpans(earliestStart(store.db().sessions, projectIDs), interval, now, zone));
}

QList<MonthlyChart::Month> MonthlyChart::monthsOf(const Store &store, const std::optional<QSet<QUuid>> &projectIDs,
                                                  const QList<TimeSpan> &spans)
{
    QList<Month> found;
    found.reserve(spans.size());
    for (const TimeSpan &span : spans) {
        QHash<QUuid, double> seconds = store.secondsByProject(span);
        // Filtering comes before both sums, so hours and money cover the same projects.
        if (projectIDs) {
            seconds.removeIf([&projectIDs](const QHash<QUuid, double>::iterator entry) {
                return !projectIDs->contains(entry.key());
            });
        }
        double total = 0;
        for (const double value : std::as_const(seconds)) {
            total += value;
        }
        // Seconds become hours here: 5400 gives 1.5. Months without time are kept as zeros, which
        // leaves no holes among the bars.
        found.append({span.start, total / 3600, store.totalAmount(seconds)});
    }
    return found;
}

// Returns -1 for an empty list. A tie goes to the earlier month: 100, 250, 250 gives index 1.
qsizetype MonthlyChart::bestMonth(const QList<Month> &months)
{
    qsizetype best = -1;
    for (qsizetype i = 0; i < months.size(); ++i) {
        if (best < 0 || months.at(i).money > months.at(best).money) {
            best = i;
        }
    }
    return best;
}

// Months without income count too: 300, 0 and 600 average 300. The empty case is caught before it
// divides by zero.
double MonthlyChart::averageMoney(const QList<Month> &months)
{
    if (months.isEmpty()) {
        return 0;
    }
    double sum = 0;
    for (const Month &month : months) {
        sum += month.money;
    }
    return sum / static_cast<double>(months.size());
}

// Takes the order of year and month from the locale's long date pattern: "d MMMM yyyy" leads to
// month first, a pattern with y ahead of M to year first. If either letter is missing, the month
// comes first.
QString MonthlyChart::monthAndYear(const QDate &date, const QLocale &locale)
{
    const QString longDate = locale.dateFormat(QLocale::LongFormat);
    const qsizetype year = longDate.indexOf(QLatin1Char('y'));
    const qsizetype month = longDate.indexOf(QLatin1Char('M'));
    const bool yearFirst = year >= 0 && month >= 0 && year < month;
    return locale.toString(date, yearFirst ? QStringLiteral("yyyy MMMM") : QStringLiteral("MMMM yyyy"));
}

} // namespace wl

#include "moc_MonthlyChart.cpp"
