/*
 * Shows one day in full: a summary with each project's share, then an editable row for every
 * session. The constructor reads the sessions from the store and builds either both parts or a
 * single card saying that nothing was counted. Later figures go through refreshInPlace(), which
 * swaps the summary and feeds the existing rows as long as the sessions are the same ones in the
 * same order. When it returns false, the caller has to create a new DayDetail.
 */
#include "DayDetail.h"

#include "datastore/Store.h"
#include "look/Card.h"
#include "look/DiscardLater.h"
#include "look/Divider.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "pictures/ProjectIcon.h"
#include "sessionediting/SessionRow.h"
#include "texts/DurationText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

// A project's share of the day: a capsule over a faint track.
class ShareBar : public QWidget
{
public:
    ShareBar(QColor colour, double share)
        : m_colour(colour)
        , m_share(share)
    {
        setFixedHeight(6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor track = palette().color(QPalette::WindowText);
        track.setAlphaF(0.08);
        painter.setBrush(track);
        painter.drawRoundedRect(QRectF(0, 0, width(), 6), 3, 3);
        painter.setBrush(m_colour);
        // The capsule is at least as wide as it is high, so its ends stay round: a share of 0.01
        // on a width of 200 gives 6 points, not 2. The outer limit keeps it within the track.
        painter.drawRoundedRect(QRectF(0, 0, std::min<double>(width(), std::max(6.0, width() * m_share)), 6), 3, 3);
    }

private:
    QColor m_colour;
    double m_share;
};

} // namespace

QString DayDetail::summaryLine(double total, qsizetype entries)
{
    if (entries == 1) {
        return tr("%1 worked · 1 project").arg(formatClock(total));
    }
    // tr() fills in %n from the count first, and arg() then replaces the remaining %1. A count of
    // zero also takes this branch.
    return tr("%1 worked · %n projects", nullptr, int(entries)).arg(formatClock(total));
}

DayDetail::DayDetail(Store *store, Tracker *tracker, const CalendarDays &days, const QDate &day,
                     const DayTotals &totals, SessionEditorMaker editor, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_days(days)
    , m_day(day)
{
    setObjectName(QStringLiteral("dayDetail"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    const QString dateText = QLocale().toString(day, QStringLiteral("dddd d MMMM"));
    const QList<Session> sessions = store->sessionsIn(days.span(day, day));
    // Returning here leaves m_summary null and both session lists empty. refreshInPlace() returns
    // false for such a detail whatever the store now holds, so it does not reach the missing
    // summary.
    if (sessions.isEmpty()) {
        auto *card = new Card(16);
        auto *text = new QLabel(tr("Nothing counted on %1.").arg(dateText));
        text->setObjectName(QStringLiteral("nothingCounted"));
        makeSecondary(text);
        card->setContent(text);
        column->addWidget(card);
        return;
    }
    m_summary = makeSummary(totals, dateText);
    column->addWidget(m_summary);

    auto *block = new QVBoxLayout;
    block->setSpacing(8);
    auto *title = new QLabel(tr("Sessions"));
    QFont semibold = title->font();
    semibold.setWeight(QFont::DemiBold);
    title->setFont(semibold);
    makeSecondary(title);
    block->addWidget(title);
    auto *card = new Card(4);
    card->setObjectName(QStringLiteral("daySessions"));
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (i > 0) {
            auto *divider = makeDivider();
            divider->setContentsMargins(44, 0, 0, 0);
            rows->addWidget(divider);
        }
        auto *row = new SessionRow(store, tracker, sessions[i], editor);
        // m_rows and m_sessionIDs are filled together and share an index, which refreshInPlace()
        // relies on to match rows with sessions.
        m_rows.append(row);
        m_sessionIDs.append(sessions[i].id);
        rows->addWidget(row);
    }
    card->setContent(list);
    block->addWidget(card);
    column->addLayout(block);
}

bool DayDetail::refreshInPlace(const DayTotals &totals)
{
    const QList<Session> sessions = m_store->sessionsIn(m_days.span(m_day, m_day));
    if (sessions.isEmpty() || sessions.size() != m_sessionIDs.size()) {
        return false;
    }
    // All identifiers are compared before any row is touched, so a false result leaves the widget
    // unchanged. A different order counts as a change too, because rows are matched by position.
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (sessions[i].id != m_sessionIDs[i]) {
            return false;
        }
    }
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        // The row widgets themselves are kept, so an update does not replace a row the user is
        // working in.
        m_rows[i]->setSession(sessions[i]);
    }
    // The summary is rebuilt whole, since the projects, their times and every share can change
    // with a single session.
    QWidget *summary = makeSummary(totals, QLocale().toString(m_day, QStringLiteral("dddd d MMMM")));
    // replaceWidget() hands back the layout item of the old widget, which the caller then owns.
    // Deleting the item does not delete the widget, so the old summary is discarded separately.
    delete layout()->replaceWidget(m_summary, summary);
    discardLater(m_summary);
    m_summary = summary;
    return true;
}

QWidget *DayDetail::makeSummary(const DayTotals &totals, const QString &dateText)
{
    const QList<QPair<Project, double>> entries = dayEntries(totals, *m_store);
    // Summed from the same entries that get rows below, so the line at the top and the shares
    // agree with what is listed.
    double total = 0;
    for (const auto &entry : entries) {
        total += entry.second;
    }
    auto *summary = new Card(20);
    summary->setObjectName(QStringLiteral("daySummary"));
    auto *summaryContent = new QWidget;
    auto *summaryColumn = new QVBoxLayout(summaryContent);
    summaryColumn->setContentsMargins(0, 0, 0, 0);
    summaryColumn->setSpacing(0);
    auto *date = new QLabel(dateText);
    QFont headline = date->font();
    headline.setWeight(QFont::DemiBold);
    date->setFont(headline);
    summaryColumn->addWidget(date);
    auto *line = new QLabel(summaryLine(total, entries.size()));
    line->setObjectName(QStringLiteral("summaryLine"));
    makeSecondary(line);
    summaryColumn->addWidget(line);
    summaryColumn->addSpacing(4);
    for (const auto &entry : entries) {
        summaryColumn->addSpacing(10);
        summaryColumn->addWidget(makeDivider());
        summaryColumn->addSpacing(10);
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new ProjectIcon(m_store, entry.first, 18));
        auto *name = new QLabel(entry.first.name);
        name->setObjectName(QStringLiteral("entryName"));
        // A project name is free text; without this, a QLabel could read something like <b> in it
        // as formatting.
        name->setTextFormat(Qt::PlainText);
        QFont medium = name->font();
        medium.setWeight(QFont::Medium);
        name->setFont(medium);
        row->addWidget(name);
        row->addStretch(1);
        auto *time = new QLabel(formatClock(entry.second));
        time->setObjectName(QStringLiteral("entryTime"));
        time->setFont(medium);
        row->addWidget(time);
        summaryColumn->addLayout(row);
        summaryColumn->addSpacing(8);
        auto *barRow = new QHBoxLayout;
        // Lines the bar up with the name: 18 points of icon plus 8 of spacing.
        barRow->setContentsMargins(26, 0, 0, 0);
        // 5400 of 7200 seconds give a share of 0.75. The divisor is at least 1, so a day with a
        // total of zero gives empty shares instead of a division by zero.
        barRow->addWidget(new ShareBar(projectColour(entry.first.color), entry.second / (total <= 1 ? 1 : total)));
        summaryColumn->addLayout(barRow);
    }
    summary->setContent(summaryContent);
    return summary;
}

} // namespace wl

#include "moc_DayDetail.cpp"
