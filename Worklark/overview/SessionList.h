#pragma once

#include "datastore/Session.h"
#include "datastore/TimeSpan.h"
#include "sessionediting/SessionEditorMaker.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace wl {

class SessionRow;
class Store;
class Tracker;

// The sessions that began on one local day, in the order they were given.
struct DayGroup
{
    QDateTime day;
    QList<Session> sessions;
};

// Sessions grouped by the local day of their start, newest day first; a session
// past midnight belongs wholly to the day it began on.
QList<DayGroup> groupByDay(const QList<Session> &sessions, const QTimeZone &zone);
// Whole sessions, not clipped to their day.
double totalSeconds(const QList<Session> &sessions);
// A date format of the locale with its year (and the year's own words and
// separators) taken out: "dddd, MMMM d, yyyy" gives "dddd, MMMM d".
QString withoutYear(const QString &format);
// The day with weekday, day number and month in the locale's order, no year.
QString dayTitle(const QDate &day, const QLocale &locale = QLocale());

// Given sessions as rows in one card per day, each day under its date and total.
// It shows exactly what it is given. Rows of sessions still listed are kept, so
// an editor opened from one stays open while the list is refreshed. Years of
// sessions are built a batch of rows at a time, as the page scrolls to the end; the
// last day built may have the first of its rows only, the rest come with the next batch.
class SessionList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int dividerIndent = 44;
    // This many rows are built at once; more as the page scrolls down.
    static constexpr qsizetype rowsPerBatch = 150;
    // A list is first built with this many rows (or a batch, if smaller): more than a window
    // shows below the page's head, so the first frame waits for no row out of sight.
    static constexpr qsizetype firstRows = 30;

    SessionList(Store *store, Tracker *tracker, SessionEditorMaker editor = {}, QWidget *parent = nullptr);

    void setSessions(const QList<Session> &sessions);
    // Every session of the period, newest first, read from the store a batch of days at a
    // time as they are built: a refresh costs what is built, not the period's length.
    void setPeriod(const TimeSpan &period);
    // How many rows a batch builds at least; a list below other content starts
    // with fewer and grows as the page is scrolled.
    void setRowsPerBatch(qsizetype rows) { m_rowsPerBatch = rows; }
    // What is listed; of a period, the days read so far.
    const QList<Session> &sessions() const { return m_sessions; }

    struct Block
    {
        QDateTime day;
        QLabel *title = nullptr;
        QLabel *total = nullptr;
        // The card's entries top to bottom: rows, and dividers named "divider".
        QList<QWidget *> entries;
        // The rows built so far: all of the day's sessions, or the first of them.
        QList<SessionRow *> rows;
        QVBoxLayout *column = nullptr;
    };
    const QList<Block> &blocks() const { return m_blocks; }
    QList<SessionRow *> rows() const;

    // Whether some rows are not built yet, and building the next batch of them.
    bool hasMore() const;
    void showMore();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void list(const QList<Session> &sessions, qsizetype rows);
    // The period's latest days holding at least this many rows.
    void readPeriod(qsizetype rows);
    bool startsLikeBuiltBlocks(const QList<DayGroup> &groups) const;
    qsizetype builtRowCount() const;
    // Builds rows until this many stand (or all there are); rows of an earlier list are
    // taken over from reusable where their session is still listed.
    void buildUntil(qsizetype rows, QHash<QUuid, QList<SessionRow *>> *reusable = nullptr);
    void followScrolling(int value);
    QWidget *makeBlock(const DayGroup &group);
    // Adds the next of the day's rows to its block, up to `count` of them.
    void extendBlock(Block &block, const DayGroup &group, qsizetype count, QHash<QUuid, QList<SessionRow *>> &reusable);
    QWidget *makeIndentedDivider();

    Store *m_store;
    Tracker *m_tracker;
    SessionEditorMaker m_editor;
    QList<Session> m_sessions;
    QList<DayGroup> m_groups;
    std::optional<TimeSpan> m_period;
    // Whether the period has days before those read.
    bool m_periodHasMore = false;
    QPointer<QScrollArea> m_scroller;
    QVBoxLayout *m_stack;
    QList<QWidget *> m_blockWidgets;
    QList<Block> m_blocks;
    QList<QPointer<SessionRow>> m_rows;
    qsizetype m_rowsPerBatch = rowsPerBatch;
};

} // namespace wl
