/*
 * Lists the applications used in a period, each with its time and a bar, under a day timeline.
 * Changes in the store, the tracker or the catalogue, and a newly chosen period, lead to
 * refresh(), which reads the usage again and rebuilds the whole list. rows() filters and sorts the
 * raw usage, and the total, the scale of the bars and the list come from that one result. The
 * toolbar's menu and the page pass the period to each other through setPeriod().
 */
#include "AppUsageView.h"

#include "DayTimeline.h"
#include "PlainText.h"

#include "datastore/OwnBundle.h"
#include "datastore/Store.h"
#include "look/Card.h"
#include "look/PageColumn.h"
#include "look/Palette.h"
#include "look/PlainLabel.h"
#include "look/SecondaryText.h"
#include "mainwindow/PeriodMenu.h"
#include "platform/Clock.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

// One application's share against the largest.
class UsageBar : public QWidget
{
public:
    UsageBar(double seconds, double largest)
        : m_seconds(seconds)
        , m_largest(largest)
    {
        setFixedHeight(5);
        setObjectName(QStringLiteral("usageBar"));
    }

protected:
    // The radius of 2.5 is half the height of 5, which gives the bar fully round ends. The width
    // is worked out at each paint, so the bar follows the row when it is resized.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = inkColour();
        fill.setAlphaF(0.75);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(0, 0, AppUsageView::barWidth(width(), m_seconds, m_largest), 5), 2.5, 2.5);
    }

private:
    double m_seconds;
    double m_largest;
};

} // namespace

void sortBySecondsDescending(AppSeconds &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
}

// The store is required, while the tracker and the catalogue may be null and are then not
// connected. The closing refresh() needs the labels and the list layout, so it comes after them.
AppUsageView::AppUsageView(const PageContext &context, AppCatalog *catalog, Period period, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_catalog(catalog)
    , m_period(period)
{
    setWindowTitle(tr("Apps"));
    setObjectName(QStringLiteral("appUsageView"));
    QVBoxLayout *column = makePageColumn(this, 760, 24);
    column->setSpacing(20);
    m_timeline = new DayTimeline(
        m_context.services.store, m_context.services.tracker, m_context.services.haptics, m_catalog,
        [this](const QString &bundleID) { return appName(bundleID); }, [this] { return now(); });
    column->addWidget(m_timeline);
    auto *header = new QVBoxLayout;
    header->setSpacing(4);
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("appsTotal"));
    QFont big = m_total->font();
    big.setPointSizeF(40);
    big.setWeight(QFont::Bold);
    m_total->setFont(big);
    header->addWidget(m_total);
    m_phrase = new QLabel;
    m_phrase->setObjectName(QStringLiteral("appsPhrase"));
    makeSecondary(m_phrase);
    header->addWidget(m_phrase);
    column->addLayout(header);
    m_list = new QVBoxLayout;
    column->addLayout(m_list);
    column->addStretch(1);

    connect(m_context.services.store, &Store::dbChanged, this, &AppUsageView::refresh);
    if (m_context.services.tracker) {
        connect(m_context.services.tracker, &Tracker::nowChanged, this, &AppUsageView::refresh);
    }
    if (m_catalog) {
        connect(m_catalog, &AppCatalog::appsChanged, this, &AppUsageView::refresh);
    }
    refresh();
}

// Ignores case and takes off one suffix only: “Notes.APP” becomes “Notes”, “x.app.app” becomes
// “x.app”.
QString AppUsageView::withoutAppSuffix(const QString &name)
{
    static const QString suffix = QStringLiteral(".app");
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name.chopped(suffix.size()) : name;
}

QString AppUsageView::appName(const QString &bundleID, const QList<InstalledApp> &apps)
{
    for (const InstalledApp &app : apps) {
        // An entry without a name is passed over, so a later one with the same identifier can
        // still supply it.
        if (app.bundleID == bundleID && !app.name.isEmpty()) {
            return withoutAppSuffix(app.name);
        }
    }
    return bundleID;
}

QString AppUsageView::appName(const QString &bundleID) const
{
    return m_catalog ? appName(bundleID, m_catalog->apps()) : bundleID;
}

// Takes out short use and this program's own time before sorting. 59.9 seconds are dropped and 60
// are kept. Entries with equal seconds come in the hash's order, which is not fixed.
AppSeconds AppUsageView::rows(const QHash<QString, double> &usage)
{
    const QString own = ownBundleID();
    // The dot limits the match to identifiers below this one: with “a.b” as its own, “a.b.c” is
    // left out but “a.bc” is listed.
    const QString ownPrefix = own + QLatin1Char('.');
    AppSeconds rows;
    for (auto it = usage.cbegin(); it != usage.cend(); ++it) {
        if (it.value() < minimumSeconds || it.key() == own || it.key().startsWith(ownPrefix)) {
            continue;
        }
        rows.append({it.key(), it.value()});
    }
    sortBySecondsDescending(rows);
    return rows;
}

// In a row 400 wide, 900 seconds against 3600 give 100. 60 against 7200 would give about 3.3 and
// are raised to smallestBar, 6. The row's width is the last limit, so a row only 4 wide gets 4. A
// largest of zero is replaced by 1 to avoid dividing by it.
double AppUsageView::barWidth(double width, double seconds, double largest)
{
    return std::min(width, std::max(smallestBar, width * seconds / (largest > 0 ? largest : 1)));
}

QDateTime AppUsageView::now() const
{
    return m_context.services.trackerNow();
}

void AppUsageView::setPeriod(Period period)
{
    if (period == m_period) {
        return;
    }
    // Set before the menu is told: should the menu report the change back, the check above ends it
    // there.
    m_period = period;
    // Null until makeToolbar() has run, and again once that toolbar is destroyed.
    if (m_periodMenu) {
        m_periodMenu->setPeriod(period);
    }
    refresh();
}

void AppUsageView::refresh()
{
    const Store &store = *m_context.services.store;
    // The period is measured from the current time on every refresh, so a page left open past
    // midnight moves on to the new day.
    const AppSeconds all = rows(store.appUsageIn(periodInterval(m_period, now())));
    double total = 0;
    // Adds up the listed rows only, so applications under a minute and this program are missing
    // from the total as well.
    for (const auto &row : all) {
        total += row.second;
    }
    // The rows are sorted, so the first is the largest and its bar fills the row.
    const double largest = all.isEmpty() ? 1 : all.first().second;
    m_total->setText(formatShortDuration(total));
    m_phrase->setText(tr("in apps %1, while you were at your computer").arg(periodEmptyPhrase(m_period)));

    // The old rows go before the choice below, as both the empty tile and the list are put into
    // the same layout.
    clearLayout(m_list);
    if (all.isEmpty()) {
        auto *tile = new Card(16);
        tile->setObjectName(QStringLiteral("noApps"));
        auto *text = new QLabel(tr("Nothing yet. Worklark counts the app in front whenever you're at your computer, "
                                   "with or without a project."));
        text->setWordWrap(true);
        makeSecondary(text);
        tile->setContent(text);
        m_list->addWidget(tile);
        return;
    }
    auto *card = new Card(16);
    card->setObjectName(QStringLiteral("appList"));
    auto *content = new QWidget;
    auto *rowsLayout = new QVBoxLayout(content);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(14);
    // Fetched once for all rows; the other appName() would ask the catalogue again for each.
    const QList<InstalledApp> apps = m_catalog ? m_catalog->apps() : QList<InstalledApp>();
    for (const auto &entry : all) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("appRow"));
        row->setProperty("bundleID", entry.first);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        auto *icon = new QLabel;
        // The fixed size keeps the names aligned even when no catalogue supplies an icon.
        icon->setFixedSize(26, 26);
        if (m_catalog) {
            icon->setPixmap(m_catalog->icon(entry.first).pixmap(26, 26));
        }
        layout->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(6);
        auto *line = new QHBoxLayout;
        auto *name = plainLabel(appName(entry.first, apps));
        name->setObjectName(QStringLiteral("appName"));
        QFont medium = name->font();
        medium.setWeight(QFont::Medium);
        name->setFont(medium);
        line->addWidget(name);
        line->addStretch(1);
        auto *time = new QLabel(formatShortDuration(entry.second));
        time->setObjectName(QStringLiteral("appTime"));
        makeSecondary(time);
        line->addWidget(time);
        texts->addLayout(line);
        texts->addWidget(new UsageBar(entry.second, largest));
        layout->addLayout(texts, 1);
        rowsLayout->addWidget(row);
    }
    card->setContent(content);
    m_list->addWidget(card);
}

// The widget is returned without a parent, so the caller has to place it. The page keeps only a
// QPointer to the menu inside it.
QWidget *AppUsageView::makeToolbar()
{
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    m_periodMenu = new PeriodMenu(m_period);
    connect(m_periodMenu, &PeriodMenu::periodChosen, this, &AppUsageView::setPeriod);
    row->addWidget(m_periodMenu);
    return items;
}

} // namespace wl

#include "moc_AppUsageView.cpp"
