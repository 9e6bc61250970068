#include "SessionList.h"

#include "datastore/DurationText.h"
#include "look/Card.h"
#include "panels/CardText.h"
#include "sessionediting/SessionRow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

struct FormatToken
{
    QString text;
    bool field = false;
};

bool isFieldLetter(QChar c)
{
    return QStringLiteral("dMyhHmszaAt").contains(c);
}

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

QDateTime startOfDay(const QDateTime &moment, const QTimeZone &zone)
{
    return moment.toTimeZone(zone).date().startOfDay(zone);
}

} // namespace

QList<DayGroup> groupByDay(const QList<Session> &sessions, const QTimeZone &zone)
{
    QList<DayGroup> groups;
    QHash<QDateTime, qsizetype> indexOfDay;
    for (const Session &session : sessions) {
        const QDateTime day = startOfDay(session.start, zone);
        auto found = indexOfDay.constFind(day);
        if (found == indexOfDay.cend()) {
            found = indexOfDay.insert(day, groups.size());
            groups.append(DayGroup {day, {}});
        }
        groups[*found].sessions.append(session);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const DayGroup &a, const DayGroup &b) {
        return a.day > b.day;
    });
    return groups;
}

double totalSeconds(const QList<Session> &sessions)
{
    double total = 0;
    for (const Session &session : sessions) {
        total += session.start.msecsTo(session.end) / 1000.0;
    }
    return total;
}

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
        if (fieldAfter < 0) {
            // Last: the separators and words that led up to it go too.
            tokens.remove(fieldBefore + 1, tokens.size() - fieldBefore - 1);
        } else if (fieldBefore < 0) {
            // First: so do the separators up to the next field.
            tokens.remove(0, fieldAfter);
        } else {
            tokens.remove(fieldBefore + 1, last - fieldBefore - 1);
        }
    }
    QString result;
    for (const FormatToken &token : tokens) {
        result += token.text;
    }
    return result;
}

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
    if (sessions == m_sessions && !m_blockWidgets.isEmpty()) {
        return;
    }
    m_sessions = sessions;

    QHash<QUuid, QList<SessionRow *>> reusable;
    for (const QPointer<SessionRow> &row : std::as_const(m_rows)) {
        if (row) {
            row->hide();
            row->setParent(this);
            reusable[row->session().id].append(row);
        }
    }
    m_rows.clear();
    for (QWidget *block : std::as_const(m_blockWidgets)) {
        delete block;
    }
    m_blockWidgets.clear();
    m_blocks.clear();

    for (const DayGroup &group : groupByDay(sessions, QTimeZone::systemTimeZone())) {
        QWidget *block = makeBlock(group, reusable);
        m_stack->addWidget(block);
        m_blockWidgets.append(block);
    }
    // A row may be the one whose menu or editor changed the store: it goes once that is over.
    for (const QList<SessionRow *> &left : std::as_const(reusable)) {
        for (SessionRow *row : left) {
            row->deleteLater();
        }
    }
}

QWidget *SessionList::makeBlock(const DayGroup &group, QHash<QUuid, QList<SessionRow *>> &reusable)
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
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < group.sessions.size(); ++i) {
        const Session &session = group.sessions.at(i);
        SessionRow *row = nullptr;
        QList<SessionRow *> &candidates = reusable[session.id];
        if (!candidates.isEmpty() && candidates.first()->session() == session) {
            row = candidates.takeFirst();
        } else {
            row = new SessionRow(m_store, m_tracker, session, m_editor);
        }
        column->addWidget(row);
        row->show();
        m_rows.append(row);
        parts.entries.append(row);
        if (i + 1 < group.sessions.size()) {
            QWidget *divider = makeDivider();
            column->addWidget(divider);
            parts.entries.append(divider);
        }
    }
    card->setContent(content);
    stack->addWidget(card);
    m_blocks.append(parts);
    return block;
}

QWidget *SessionList::makeDivider()
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("divider"));
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(dividerIndent, 0, 0, 0);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette faint = line->palette();
    QColor rule = faint.color(QPalette::WindowText);
    rule.setAlphaF(0.12f);
    faint.setColor(QPalette::WindowText, rule);
    line->setPalette(faint);
    layout->addWidget(line);
    return holder;
}

} // namespace wl
