/*
 * Lists sessions as rows grouped by local day, and builds the widgets in batches. Sessions arrive
 * through setSessions, or are read from the store for a period; both ways meet in list, which
 * groups them and either updates the standing rows or rebuilds the blocks around rows it can
 * reuse. buildUntil then adds blocks and rows until the wanted number stands, and scrolling near
 * the end asks for more through showMore. The code relies on block i showing group i, and on row j
 * of a block showing session j of that group.
 */
#include "SessionList.h"

#include "OverviewFigures.h"

#include "look/Card.h"
#include "look/CardText.h"
#include "look/DiscardLater.h"
#include "look/Divider.h"
#include "sessionediting/SessionRow.h"
#include "texts/DurationText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

// One piece of a date format: a run of one field letter, a quoted text, or a single other
// character.
struct FormatToken
{
    QString text;
    bool field = false;
};

bool isFieldLetter(QChar c)
{
    return QStringLiteral("dMyhHmszaAt").contains(c);
}

// Cuts a format into pieces that give the same format when joined again. "d, yyyy" becomes "d",
// ",", " " and "yyyy", of which the first and last are fields.
QList<FormatToken> tokenize(const QString &format)
{
    QList<FormatToken> tokens;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'')) {
            while (end < format.size() && format.at(end) != QLatin1Char('\'')) {
                ++end;
            }
            // The closing quote belongs to the token. Without one, the token runs to the end of
            // the format, and qMin keeps the index inside it.
            end = qMin(end + 1, format.size());
        } else if (isFieldLetter(c)) {
            while (end < format.size() && format.at(end) == c) {
                ++end;
            }
        }
        tokens.append({format.mid(i, end - i), isFieldLetter(c)});
        i = end;
    }
    return tokens;
}

bool isYear(const FormatToken &token)
{
    return token.field && token.text.startsWith(QLatin1Char('y'));
}

// The word some scripts write right after the year's digits.
bool isYearWord(const FormatToken &token)
{
    return token.text == QStringLiteral("年") || token.text == QStringLiteral("년");
}

// The first moment of the local day, which is not 00:00 where the clocks jump forward at midnight.
QDateTime startOfDay(const QDateTime &moment, const QTimeZone &zone)
{
    return moment.toTimeZone(zone).date().startOfDay(zone);
}

} // namespace

QList<DayGroup> groupByDay(const QList<Session> &sessions, const QTimeZone &zone)
{
    QList<DayGroup> groups;
    // A day can come up again after others, so its group is found by its start. The hash holds
    // positions, which stay valid while the list of groups grows.
    QHash<QDateTime, qsizetype> indexOfDay;
    // Sessions mostly come day by day, so the last day's bounds answer most of them
    // without a time-zone conversion.
    qint64 dayStart = 0;
    qint64 dayEnd = 0;
    qsizetype dayIndex = -1;
    for (const Session &session : sessions) {
        const qint64 start = session.start.toMSecsSinceEpoch();
        if (dayIndex < 0 || start < dayStart || start >= dayEnd) {
            const QDateTime day = startOfDay(session.start, zone);
            auto found = indexOfDay.constFind(day);
            if (found == indexOfDay.cend()) {
                found = indexOfDay.insert(day, groups.size());
                groups.append(DayGroup {day, {}});
            }
            dayIndex = *found;
            dayStart = day.toMSecsSinceEpoch();
            // The end is the start of the next local day, not 24 hours later: a day on which the
            // clocks change may last 23 or 25 hours.
            dayEnd = day.toTimeZone(zone).date().addDays(1).startOfDay(zone).toMSecsSinceEpoch();
        }
        groups[dayIndex].sessions.append(session);
    }
    // Only the days are put in order; within a day the sessions keep the order they came in.
    // Sorting ends the use of the positions in indexOfDay.
    std::stable_sort(groups.begin(), groups.end(), [](const DayGroup &a, const DayGroup &b) {
        return a.day > b.day;
    });
    return groups;
}

double totalSeconds(const QList<Session> &sessions)
{
    double total = 0;
    for (const Session &session : sessions) {
        // Dividing by 1000.0 keeps the fractions: 90500 ms count as 90.5 seconds.
        total += session.start.msecsTo(session.end) / 1000.0;
    }
    return total;
}

// Each round takes out one year field and looks again, until none is left. What goes with it
// depends on the nearest fields to either side: "d 'de' MMMM 'de' yyyy" becomes "d 'de' MMMM", and
// "yyyy年M月d日" becomes "M月d日".
QString withoutYear(const QString &format)
{
    QList<FormatToken> tokens = tokenize(format);
    for (;;) {
        const auto year = std::find_if(tokens.cbegin(), tokens.cend(), isYear);
        if (year == tokens.cend()) {
            break;
        }
        const qsizetype at = year - tokens.cbegin();
        qsizetype last = at + 1;
        if (last < tokens.size() && isYearWord(tokens.at(last))) {
            ++last;
        }
        qsizetype fieldBefore = -1;
        for (qsizetype i = at - 1; i >= 0 && fieldBefore < 0; --i) {
            fieldBefore = tokens.at(i).field ? i : -1;
        }
        qsizetype fieldAfter = -1;
        for (qsizetype i = last; i < tokens.size() && fieldAfter < 0; ++i) {
            fieldAfter = tokens.at(i).field ? i : -1;
        }
        // This also covers a format with no field but the year: fieldBefore is -1 then, and
        // everything is removed.
        if (fieldAfter < 0) {
            // Last: the separators and words that led up to it go too.
            tokens.remove(fieldBefore + 1, tokens.size() - fieldBefore - 1);
        } else if (fieldBefore < 0) {
            // First: so do the separators up to the next field.
            tokens.remove(0, fieldAfter);
        } else {
            // In the middle, the separators before the year go and those after it stay, so one set
            // remains: "d MMM yyyy dddd" becomes "d MMM dddd".
            tokens.remove(fieldBefore + 1, last - fieldBefore - 1);
        }
    }
    QString result;
    for (const FormatToken &token : tokens) {
        result += token.text;
    }
    return result;
}

// The year is taken from the pattern rather than from the finished text, so the locale's order and
// quoted words are kept.
QString dayTitle(const QDate &day, const QLocale &locale)
{
    return locale.toString(day, withoutYear(locale.dateFormat(QLocale::LongFormat)));
}

SessionList::SessionList(Store *store, Tracker *tracker, SessionEditorMaker editor, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_editor(std::move(editor))
    , m_stack(new QVBoxLayout(this))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(18);
}

// A row may have been destroyed since it was built; its pointer is null then and is left out.
QList<SessionRow *> SessionList::rows() const
{
    QList<SessionRow *> rows;
    for (const QPointer<SessionRow> &row : m_rows) {
        if (row) {
            rows.append(row);
        }
    }
    return rows;
}

void SessionList::setSessions(const QList<Session> &sessions)
{
    // Without a period, showMore goes on building from the sessions in memory instead of reading
    // the store.
    m_period.reset();
    m_periodHasMore = false;
    // A refresh builds at least as many rows as stand now, so a list scrolled far down does not
    // shrink. With the default batch an empty list starts with 30 rows, with a batch of 10 it
    // starts with 10, and with 180 rows built it asks for 180.
    list(sessions, std::max(std::min(firstRows, m_rowsPerBatch), builtRowCount()));
}

void SessionList::setPeriod(const TimeSpan &period)
{
    m_period = period;
    readPeriod(std::max(std::min(firstRows, m_rowsPerBatch), builtRowCount()));
}

// m_period must be set. The read starts again from the latest day each time, and list recognises
// the rows that already stand.
void SessionList::readPeriod(qsizetype rows)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    QList<Session> sessions = latestDays(*m_store, *m_period, rows, zone);
    m_periodHasMore = hasEarlierDays(*m_store, *m_period, sessions, zone);
    list(sessions, rows);
}

void SessionList::list(const QList<Session> &sessions, qsizetype wanted)
{
    m_sessions = sessions;
    QList<DayGroup> groups = groupByDay(sessions, QTimeZone::systemTimeZone());
    // startsLikeBuiltBlocks is also true when nothing is built; the first check sends that case
    // down the full path.
    if (!m_blockWidgets.isEmpty() && startsLikeBuiltBlocks(groups)) {
        // The usual refresh: the same rows, one of them a little longer.
        for (qsizetype i = 0; i < m_blocks.size(); ++i) {
            const DayGroup &group = groups.at(i);
            m_blocks[i].total->setText(formatClock(totalSeconds(group.sessions)));
            for (qsizetype j = 0; j < m_blocks.at(i).rows.size(); ++j) {
                m_blocks[i].rows.at(j)->setSession(group.sessions.at(j));
            }
        }
        m_groups = std::move(groups);
        buildUntil(wanted);
        return;
    }

    QHash<QUuid, QList<SessionRow *>> reusable;
    // The rows are moved out of their blocks before the blocks are discarded, or they would be
    // destroyed with them. Each id keeps a list of rows, so a session listed twice keeps both.
    for (const QPointer<SessionRow> &row : std::as_const(m_rows)) {
        if (row) {
            row->hide();
            row->setParent(this);
            reusable[row->session().id].append(row);
        }
    }
    m_rows.clear();
    for (QWidget *block : std::as_const(m_blockWidgets)) {
        discardLater(block);
    }
    m_blockWidgets.clear();
    m_blocks.clear();
    m_groups = std::move(groups);
    buildUntil(wanted, &reusable);
    // A row may be the one whose menu or editor changed the store: it goes once that is over.
    for (const QList<SessionRow *> &left : std::as_const(reusable)) {
        for (SessionRow *row : left) {
            row->deleteLater();
        }
    }
}

// Tells whether the new groups can be shown by updating the rows in place. With all 5 rows of one
// day and 3 of 8 of the next built, it holds as long as those 8 ids come first in the same order;
// more sessions or days after them do no harm. A new session at the top makes it false.
bool SessionList::startsLikeBuiltBlocks(const QList<DayGroup> &groups) const
{
    if (groups.size() < m_blocks.size()) {
        return false;
    }
    for (qsizetype i = 0; i < m_blocks.size(); ++i) {
        const Block &block = m_blocks.at(i);
        const DayGroup &group = groups.at(i);
        // The last day built may have only its first rows: the rest are built as needed.
        const bool last = i + 1 == m_blocks.size();
        if (block.day != group.day || block.rows.size() > group.sessions.size()
            || (!last && block.rows.size() != group.sessions.size())) {
            return false;
        }
        for (qsizetype j = 0; j < block.rows.size(); ++j) {
            if (block.rows.at(j)->session().id != group.sessions.at(j).id) {
                return false;
            }
        }
    }
    return true;
}

qsizetype SessionList::builtRowCount() const
{
    qsizetype count = 0;
    for (const Block &block : m_blocks) {
        count += block.rows.size();
    }
    return count;
}

bool SessionList::hasMore() const
{
    // Rows are outstanding in three cases: the last block shows part of its day, a group has no
    // block yet, or the store has earlier days.
    const bool lastDayShort = !m_blocks.isEmpty() && m_blocks.constLast().rows.size() < m_groups.at(m_blocks.size() - 1).sessions.size();
    return lastDayShort || m_blocks.size() < m_groups.size() || m_periodHasMore;
}

void SessionList::showMore()
{
    const qsizetype rows = builtRowCount() + m_rowsPerBatch;
    if (m_period) {
        readPeriod(rows);
    } else {
        buildUntil(rows);
    }
}

// Goes on where the last block stopped and opens a new one once that day is complete. For 30 rows
// and days of 12 and 40 sessions it builds 12 and then 18; the next batch first adds the remaining
// 28 of the second day. It does nothing when enough rows stand already.
void SessionList::buildUntil(qsizetype rows, QHash<QUuid, QList<SessionRow *>> *reusable)
{
    QHash<QUuid, QList<SessionRow *>> none;
    qsizetype built = builtRowCount();
    while (built < rows) {
        if (m_blocks.isEmpty() || m_blocks.constLast().rows.size() == m_groups.at(m_blocks.size() - 1).sessions.size()) {
            if (m_blocks.size() == m_groups.size()) {
                break;
            }
            QWidget *block = makeBlock(m_groups.at(m_blocks.size()));
            m_stack->addWidget(block);
            m_blockWidgets.append(block);
        }
        // The reference is taken after makeBlock, which appends to m_blocks and can move its
        // elements.
        Block &last = m_blocks.last();
        const qsizetype before = last.rows.size();
        extendBlock(last, m_groups.at(m_blocks.size() - 1), rows - built, reusable ? *reusable : none);
        built += last.rows.size() - before;
    }
}

void SessionList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A long list grows as its page is scrolled towards its end.
    for (QWidget *above = parentWidget(); above; above = above->parentWidget()) {
        if (auto *scroller = qobject_cast<QScrollArea *>(above)) {
            // Showing the list again in the same scroll area must not connect it twice; in another
            // one, the old connections are cut first.
            if (scroller != m_scroller) {
                if (m_scroller) {
                    disconnect(m_scroller->verticalScrollBar(), nullptr, this, nullptr);
                }
                m_scroller = scroller;
                connect(scroller->verticalScrollBar(), &QScrollBar::valueChanged, this, &SessionList::followScrolling);
                // A page that does not scroll yet shows the next batch at once.
                // Queued: the range changes while the page is being laid out.
                connect(
                    scroller->verticalScrollBar(), &QScrollBar::rangeChanged, this,
                    [this] {
                        if (m_scroller) {
                            followScrolling(m_scroller->verticalScrollBar()->value());
                        }
                    },
                    Qt::QueuedConnection);
            }
            break;
        }
    }
}

void SessionList::followScrolling(int value)
{
    const QScrollBar *bar = m_scroller ? m_scroller->verticalScrollBar() : nullptr;
    // More rows are built from one page before the end: with a maximum of 2000 and a page step of
    // 600, from 1400 on. A page that does not scroll has a maximum of 0 and always qualifies, so
    // it fills up batch by batch.
    if (bar && hasMore() && value >= bar->maximum() - bar->pageStep()) {
        showMore();
    }
}

// Makes a day's header and an empty card, and appends the matching Block to m_blocks; extendBlock
// adds the rows. The total covers the whole day, including sessions whose rows are not built yet.
QWidget *SessionList::makeBlock(const DayGroup &group)
{
    auto *block = new QWidget(this);
    auto *stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);

    Block parts;
    parts.day = group.day;
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    const QDate date = group.day.toTimeZone(QTimeZone::systemTimeZone()).date();
    parts.title = plainLabel(dayTitle(date), TextRole::Subheadline, nullptr, QFont::DemiBold, true);
    parts.total = plainLabel(formatClock(totalSeconds(group.sessions)), TextRole::Subheadline, nullptr,
                             QFont::DemiBold, true);
    header->addWidget(parts.title);
    header->addStretch(1);
    header->addWidget(parts.total);
    stack->addLayout(header);

    auto *card = new Card(4);
    auto *content = new QWidget;
    parts.column = new QVBoxLayout(content);
    parts.column->setContentsMargins(0, 0, 0, 0);
    parts.column->setSpacing(0);
    card->setContent(content);
    stack->addWidget(card);
    m_blocks.append(parts);
    return block;
}

void SessionList::extendBlock(Block &block, const DayGroup &group, qsizetype count,
                              QHash<QUuid, QList<SessionRow *>> &reusable)
{
    // At least one row is asked for, and the day's size is the limit: with 3 of 8 rows built and a
    // count of 10, the loop runs from 3 up to 8.
    const qsizetype until = std::min(group.sessions.size(), block.rows.size() + std::max<qsizetype>(count, 1));
    for (qsizetype i = block.rows.size(); i < until; ++i) {
        // Each row but the day's first gets a divider above it, also when a later batch continues
        // the card.
        if (i > 0) {
            QWidget *divider = makeIndentedDivider();
            block.column->addWidget(divider);
            block.entries.append(divider);
        }
        const Session &session = group.sessions.at(i);
        SessionRow *row = nullptr;
        const auto candidates = reusable.find(session.id);
        if (candidates != reusable.end() && !candidates->isEmpty()) {
            // Taking the row out of the list keeps it from being placed twice, and from being
            // deleted as a leftover in list.
            row = candidates->takeFirst();
            row->setSession(session);
        } else {
            row = new SessionRow(m_store, m_tracker, session, m_editor);
        }
        block.column->addWidget(row);
        // A reused row was hidden explicitly in list, and adding it to a layout does not undo
        // that.
        row->show();
        m_rows.append(row);
        block.entries.append(row);
        block.rows.append(row);
    }
}

QWidget *SessionList::makeIndentedDivider()
{
    auto *holder = new QWidget;
    // The name tells dividers from rows among a block's entries.
    holder->setObjectName(QStringLiteral("divider"));
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(dividerIndent, 0, 0, 0);
    layout->addWidget(makeDivider());
    return holder;
}

} // namespace wl

#include "moc_SessionList.cpp"
