/*
 * Lists stretches of activity that belong to no project, for today or yesterday, and lets the user
 * assign each one. DayTimeline::refresh() asks the store for the spans and rebuilds the rows; it
 * runs on store changes, tracker ticks and a change of day. Each row carries an
 * AddToProjectButton, which opens a project list in a popover and reports the pick to addSpan(),
 * which writes the time to the store. Since a rebuild deletes the buttons, refresh() holds off
 * while a list is open, and the button closes its list before reporting.
 */
#include "DayTimeline.h"

#include "PlainText.h"

#include "datastore/Store.h"
#include "look/Card.h"
#include "look/PlainLabel.h"
#include "look/SecondaryText.h"
#include "panels/Popover.h"
#include "sessionediting/ProjectList.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace wl {

AddToProjectButton::AddToProjectButton(Store *store, Haptics *haptics, std::function<void(const QUuid &)> add,
                                       QWidget *parent)
    : QPushButton(tr("Add to project"), parent)
    , m_store(store)
    , m_haptics(haptics)
    , m_add(std::move(add))
{
    setObjectName(QStringLiteral("addToProject"));
    setFlat(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &AddToProjectButton::open);
}

AddToProjectButton::~AddToProjectButton()
{
    // The popover is created without this button as its parent, so it is deleted here. Deleting
    // null does nothing.
    delete m_popover;
}

ProjectList *AddToProjectButton::list() const
{
    return m_popover ? qobject_cast<ProjectList *>(m_popover->content()) : nullptr;
}

void AddToProjectButton::open()
{
    if (m_popover) {
        return;
    }
    auto *list = new ProjectList(m_store, m_haptics, std::nullopt, 320, [this](const QUuid &projectID) {
        // Closing first: adding rebuilds the timeline, which deletes this button.
        std::function<void(const QUuid &)> add = m_add;
        // The copy of m_add taken above outlives the button, and close() only schedules the
        // popover's deletion, so the list whose callback is running still exists here. Nothing
        // after add() may use this.
        close();
        if (add) {
            add(projectID);
        }
    });
    m_popover = new Popover(list);
    connect(m_popover, &Popover::closed, this, [this] {
        // Covers a popover that closes by itself. Deletion is deferred because the popover is
        // still emitting its signal.
        if (m_popover) {
            m_popover->deleteLater();
        }
    });
    m_popover->showAt(this, Popover::Edge::Bottom);
}

void AddToProjectButton::close()
{
    if (Popover *popover = m_popover) {
        // Cleared before hiding, so that if hide() leads to the closed signal, the handler in
        // open() finds nothing to do.
        m_popover = nullptr;
        popover->hide();
        popover->deleteLater();
    }
}

DayTimeline::DayTimeline(Store *store, Tracker *tracker, Haptics *haptics, AppCatalog *catalog, Namer name, Now now,
                         QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_haptics(haptics)
    , m_catalog(catalog)
    , m_name(std::move(name))
    , m_now(std::move(now))
{
    setObjectName(QStringLiteral("dayTimeline"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new Card(16);
    outer->addWidget(card);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new QLabel(tr("Not on a project yet"));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    titles->addWidget(title);
    m_subtitle = new QLabel;
    m_subtitle->setObjectName(QStringLiteral("timelineSubtitle"));
    makeSecondary(m_subtitle);
    titles->addWidget(m_subtitle);
    header->addLayout(titles, 1);
    m_days = new QButtonGroup(this);
    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    int id = 0;
    for (const QString &text : {tr("Today"), tr("Yesterday")}) {
        auto *segment = new QPushButton(text);
        segment->setObjectName(id == 0 ? QStringLiteral("today") : QStringLiteral("yesterday"));
        segment->setCheckable(true);
        segment->setChecked(id == 0);
        // The identifiers carry meaning: 0 is today and 1 is yesterday, both in the click handler
        // below and in setYesterday().
        m_days->addButton(segment, id++);
        segments->addWidget(segment);
    }
    // idClicked comes from clicks only, so the setChecked() call in setYesterday() does not lead
    // back here.
    connect(m_days, &QButtonGroup::idClicked, this, [this](int which) { setYesterday(which == 1); });
    header->addLayout(segments);
    column->addLayout(header);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(12);
    column->addLayout(m_rows);
    card->setContent(content);

    connect(m_store, &Store::dbChanged, this, &DayTimeline::refresh);
    if (m_tracker) {
        connect(m_tracker, &Tracker::nowChanged, this, &DayTimeline::refresh);
    }
    refresh();
}

void DayTimeline::setYesterday(bool yesterday)
{
    m_yesterday = yesterday;
    m_days->button(yesterday ? 1 : 0)->setChecked(true);
    refresh();
}

QString DayTimeline::spanLine(const ActivityBlock &span, const QLocale &locale)
{
    const QTime start = span.start.toLocalTime().time();
    const QTime end = span.end.toLocalTime().time();
    // The length is elapsed time, not the difference of the two clock times: 2,700,000 ms become
    // 2700 seconds. The two can differ when the clocks change within the span.
    return tr("%1 – %2 · %3")
        .arg(formatTimeOfDay(start, locale), formatTimeOfDay(end, locale),
             formatShortDuration(double(span.start.msecsTo(span.end)) / 1000.0));
}

void DayTimeline::addSpan(const QUuid &projectID, const ActivityBlock &span)
{
    // Without a naming function, the bundle identifier itself is stored as the name, just as
    // makeRow() displays it.
    m_store->addTime(projectID, span.bundleID, m_name ? m_name(span.bundleID) : span.bundleID, span.start, span.end);
}

void DayTimeline::refresh()
{
    // A tick must not take away the list the user is picking from; the rows catch up on
    // the first change or tick after it closes.
    for (const AddToProjectButton *button : findChildren<AddToProjectButton *>()) {
        // One open list holds back the subtitle and all the rows, not just its own row.
        if (button->isOpen()) {
            return;
        }
    }
    QDateTime day = m_now ? m_now() : QDateTime::currentDateTime();
    if (m_yesterday) {
        // Steps back one calendar day in local time instead of 24 hours. At 00:30 after a day of
        // only 23 hours, going back 24 hours would land at 23:30 two days earlier.
        day = day.toLocalTime().addDays(-1);
    }
    m_spans = m_store->untrackedActivity(day);
    if (!m_spans.isEmpty()) {
        m_subtitle->setText(tr("Forgot to say which project? Add the time here."));
    } else {
        m_subtitle->setText(m_yesterday ? tr("Everything you did yesterday is on a project.")
                                        : tr("Everything you did today is on a project."));
    }
    // Rows are not matched with earlier ones; each refresh replaces them all, so no pointer to a
    // row may be kept across it.
    clearLayout(m_rows);
    for (const ActivityBlock &span : m_spans) {
        m_rows->addWidget(makeRow(span));
    }
}

QWidget *DayTimeline::makeRow(const ActivityBlock &span)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("spanRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto *icon = new QLabel;
    if (m_catalog) {
        icon->setPixmap(m_catalog->icon(span.bundleID).pixmap(22, 22));
    }
    // Set even when there is no catalog, so that the texts keep their place beside an empty icon.
    icon->setFixedSize(22, 22);
    layout->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *name = plainLabel(m_name ? m_name(span.bundleID) : span.bundleID);
    name->setObjectName(QStringLiteral("spanName"));
    texts->addWidget(name);
    auto *line = new QLabel(spanLine(span, QLocale()));
    line->setObjectName(QStringLiteral("spanLine"));
    QFont caption = line->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    line->setFont(caption);
    makeSecondary(line);
    texts->addWidget(line);
    layout->addLayout(texts);
    layout->addStretch(1);
    // The span is captured by value: the parameter refers to an element of m_spans, which the next
    // refresh replaces.
    layout->addWidget(new AddToProjectButton(m_store, m_haptics, [this, span](const QUuid &projectID) {
        addSpan(projectID, span);
    }));
    return row;
}

} // namespace wl

#include "moc_DayTimeline.cpp"
