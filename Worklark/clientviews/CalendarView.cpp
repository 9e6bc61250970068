/*
 * Draws one month as a grid of day cells, with its total above and the chosen day in detail below.
 * Besides the store, what it shows hangs on two values: the first day of the month and an optional
 * selected day. Navigation and clicks change these and then call refresh, which works everything
 * out again; store changes and tracker updates lead there too. The cells are made anew each time,
 * while the detail panel is kept as long as its day stays and it can update itself.
 */
#include "CalendarView.h"

#include "DayCell.h"
#include "DayDetail.h"
#include "PlainText.h"

#include "datastore/Store.h"
#include "look/Card.h"
#include "look/PageColumn.h"
#include "look/SecondaryText.h"
#include "platform/Clock.h"
#include "sessionediting/AddTimeButton.h"
#include "tracking/Tracker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

CalendarDays userDays()
{
    return CalendarDays {QTimeZone::systemTimeZone(), QLocale().firstDayOfWeek()};
}

QDate firstOfMonth(const QDate &day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

CalendarView::CalendarView(const PageContext &context, SessionEditorMaker editor, QWidget *parent)
    : CalendarView(context, std::move(editor), userDays(), parent)
{
}

// Takes zone and week as an argument, so the page can run on other days than the machine's own.
// m_context and m_days must be set before the body runs, since today() needs both.
CalendarView::CalendarView(const PageContext &context, SessionEditorMaker editor, const CalendarDays &days,
                           QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_editor(std::move(editor))
    , m_days(days)
{
    setWindowTitle(tr("Calendar"));
    setObjectName(QStringLiteral("calendarView"));
    m_month = firstOfMonth(today());
    m_selectedDay = today();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The header stays while the grid scrolls.
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(24, 16, 24, 8);
    auto *header = new QWidget;
    header->setMaximumWidth(900);
    headerRow->addWidget(header);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(12);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("monthTitle"));
    QFont big = m_title->font();
    big.setPointSizeF(28);
    big.setWeight(QFont::Bold);
    m_title->setFont(big);
    titles->addWidget(m_title);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("monthSummary"));
    makeSecondary(m_summary);
    titles->addWidget(m_summary);
    headerColumn->addLayout(titles);
    m_weekdays = new QHBoxLayout;
    // Repeats the 12 given to the grid's card and the grid's spacing of 6, with equal stretch for
    // each label, so that the weekday names stand over their columns. Change these numbers
    // together.
    m_weekdays->setContentsMargins(12, 0, 12, 0);
    m_weekdays->setSpacing(6);
    for (const QString &symbol : m_days.weekdaySymbols(QLocale())) {
        auto *label = new QLabel(symbol);
        label->setObjectName(QStringLiteral("weekday"));
        label->setAlignment(Qt::AlignCenter);
        QFont caption = label->font();
        caption.setPointSizeF(caption.pointSizeF() * 0.85);
        caption.setWeight(QFont::DemiBold);
        label->setFont(caption);
        makeSecondary(label);
        m_weekdays->addWidget(label, 1);
    }
    headerColumn->addLayout(m_weekdays);
    outer->addLayout(headerRow);

    auto *scroll = new QScrollArea;
    auto *column = makePageColumn(scroll, 900, 24);
    column->setSpacing(18);
    // Reaches the layout two widgets up, inside what makePageColumn built, to take away its top
    // margin: the header row already leaves 8 pixels there. This depends on how that helper nests
    // its widgets.
    column->parentWidget()->parentWidget()->layout()->setContentsMargins(24, 0, 24, 24);
    auto *gridCard = new Card(12);
    gridCard->setObjectName(QStringLiteral("monthGrid"));
    m_gridHost = new QWidget;
    m_grid = new QGridLayout(m_gridHost);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(6);
    for (int c = 0; c < 7; ++c) {
        m_grid->setColumnStretch(c, 1);
    }
    gridCard->setContent(m_gridHost);
    column->addWidget(gridCard);
    m_below = new QVBoxLayout;
    column->addLayout(m_below);
    column->addStretch(1);
    outer->addWidget(scroll, 1);

    connect(m_context.services.store, &Store::dbChanged, this, &CalendarView::refresh);
    if (m_context.services.tracker) {
        connect(m_context.services.tracker, &Tracker::nowChanged, this, &CalendarView::refresh);
    }
    refresh();
}

// The zone decides the date: 23:30 UTC on the 4th is 01:30 on the 5th at UTC+2, so the conversion
// comes before the date is taken.
QDate CalendarView::today() const
{
    return m_context.services.trackerNow().toTimeZone(m_days.zone).date();
}

CalendarView::MonthFigures CalendarView::monthFigures(const Store &store, const CalendarDays &days, const QDate &month)
{
    MonthFigures figures;
    figures.gridDays = days.gridDays(month);
    // The grid can reach into the months before and after, so the day totals are read for the
    // whole grid, while the month's own sum below covers its first to last day alone.
    const TimeSpan grid = days.span(figures.gridDays.first(), figures.gridDays.last());
    figures.dayTotals = days.dayTotals(store.sessionsIn(grid), grid);
    const QDate first = firstOfMonth(month);
    const QDate last = first.addMonths(1).addDays(-1);
    for (double seconds : store.secondsByProject(days.span(first, last))) {
        figures.monthSeconds += seconds;
    }
    for (const QDate &day : figures.gridDays) {
        if (day < first || day > last) {
            continue;
        }
        double sum = 0;
        for (double seconds : figures.dayTotals.value(day)) {
            sum += seconds;
        }
        // A day counts from one full minute over all its projects: 40 s and 25 s make 65 and
        // count, 59 s alone doesn't, though it is still part of monthSeconds.
        if (sum >= 60) {
            ++figures.workedDays;
        }
    }
    return figures;
}

void CalendarView::refresh()
{
    const Store &store = *m_context.services.store;
    const MonthFigures figures = monthFigures(store, m_days, m_month);
    m_title->setText(QLocale().toString(m_month, QStringLiteral("MMMM yyyy")));
    m_summary->setText(monthSummary(figures.monthSeconds, figures.workedDays));

    // takeAt hands over the layout item but doesn't delete its widget, so both are disposed of
    // here. The cell goes by deleteLater since refresh may be running inside that cell's own
    // clicked signal, through toggleDay; hiding and unparenting take it off the page at once.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    const QDate today = this->today();
    for (qsizetype i = 0; i < figures.gridDays.size(); ++i) {
        const QDate day = figures.gridDays[i];
        DayCell::State state;
        state.day = day;
        state.totals = figures.dayTotals.value(day);
        state.inMonth = day.year() == m_month.year() && day.month() == m_month.month();
        state.isToday = day == today;
        state.isSelected = m_selectedDay == day;
        auto *cell = new DayCell(store, state);
        connect(cell, &DayCell::clicked, this, [this, day] { toggleDay(day); });
        m_grid->addWidget(cell, int(i / 7), int(i % 7));
    }

    // A click on a day of a neighbouring month selects and marks it but opens no detail, and the
    // shown month stays.
    const bool showDetail =
        m_selectedDay && m_selectedDay->year() == m_month.year() && m_selectedDay->month() == m_month.month();
    // The panel is kept only if it shows the same day and refreshInPlace accepts the new totals;
    // otherwise it is thrown away and built anew. The null check must come before the others.
    if (showDetail && m_detail && m_detail->day() == *m_selectedDay
        && m_detail->refreshInPlace(figures.dayTotals.value(*m_selectedDay))) {
        return;
    }
    clearLayout(m_below);
    // Goes with the clearing, or the next refresh would ask a removed panel for its day.
    m_detail = nullptr;
    if (showDetail) {
        m_detail = new DayDetail(m_context.services.store, m_context.services.tracker, m_days, *m_selectedDay,
                                 figures.dayTotals.value(*m_selectedDay), m_editor);
        m_below->addWidget(m_detail);
    }
}

QList<DayCell *> CalendarView::cells() const
{
    QList<DayCell *> result;
    for (int i = 0; i < m_grid->count(); ++i) {
        if (auto *cell = qobject_cast<DayCell *>(m_grid->itemAt(i)->widget())) {
            result.append(cell);
        }
    }
    return result;
}

QStringList CalendarView::weekdayRow() const
{
    QStringList row;
    for (int i = 0; i < m_weekdays->count(); ++i) {
        if (auto *label = qobject_cast<QLabel *>(m_weekdays->itemAt(i)->widget())) {
            row.append(label->text());
        }
    }
    return row;
}

// m_month is always the first of a month, so adding months never has to shorten the day as it
// would from the 31st, and -1 in January leads to December of the year before. The selection goes,
// so the new month opens without a detail.
void CalendarView::shiftMonth(int months)
{
    m_month = m_month.addMonths(months);
    m_selectedDay.reset();
    refresh();
}

void CalendarView::goToToday()
{
    m_month = firstOfMonth(today());
    m_selectedDay = today();
    refresh();
}

void CalendarView::toggleDay(const QDate &day)
{
    if (m_selectedDay == day) {
        m_selectedDay.reset();
    } else {
        m_selectedDay = day;
    }
    refresh();
}

// The caller gets a widget without a parent and has to take it over. The connections use the view
// as context, so they end with it even if the toolbar lives longer.
QWidget *CalendarView::makeToolbar()
{
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto button = [row](const QString &text, const QString &tip, const QString &icon, const QString &name) {
        auto *b = new QToolButton;
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        // Without an icon the button shows its text, as Today does. The accessible name set below
        // keeps the icon-only buttons readable to a screen reader.
        if (!icon.isEmpty()) {
            b->setIcon(QIcon::fromTheme(icon));
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        b->setAccessibleName(text);
        row->addWidget(b);
        return b;
    };
    connect(button(tr("Previous month"), tr("Previous month"), QStringLiteral("go-previous"),
                   QStringLiteral("previousMonth")),
            &QToolButton::clicked, this, [this] { shiftMonth(-1); });
    connect(button(tr("Today"), tr("Go to this month"), QString(), QStringLiteral("today")), &QToolButton::clicked,
            this, &CalendarView::goToToday);
    connect(button(tr("Next month"), tr("Next month"), QStringLiteral("go-next"), QStringLiteral("nextMonth")),
            &QToolButton::clicked, this, [this] { shiftMonth(1); });
    row->addWidget(new AddTimeButton(std::nullopt, m_editor));
    return items;
}

} // namespace wl

#include "moc_CalendarView.cpp"
