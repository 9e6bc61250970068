#include "SessionsCsv.h"

#include "datastore/PayTerms.h"
#include "datastore/Store.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace wl {

namespace {

// Spreadsheets read numbers with a point and no grouping, whatever the user's locale.
QString number(double value)
{
    return QString::number(value, 'f', 2);
}

QString sessionLine(const Store &store, const Session &session)
{
    const std::optional<Project> project = store.project(session.projectID);
    const double rate = project ? hourlyRate(store.projectWithClientTerms(*project)) : 0.0;
    const double hours = static_cast<double>(session.start.msecsTo(session.end)) / 3600000.0;
    const QDateTime start = session.start.toLocalTime();
    const QDateTime end = session.end.toLocalTime();
    const QLocale locale;
    const QStringList texts {
        locale.toString(start, QStringLiteral("yyyy-MM-dd")),
        project ? project->name : QString(),
        session.appName,
        locale.toString(start, QStringLiteral("HH:mm")),
        locale.toString(end, QStringLiteral("HH:mm")),
    };
    QStringList quoted;
    quoted.reserve(texts.size() + 3);
    for (const QString &text : texts) {
        quoted.append(csvField(text));
    }
    quoted << number(hours) << number(rate) << number(hours * rate);
    return quoted.join(QLatin1Char(','));
}

} // namespace

QString csvField(const QString &text)
{
    // A spreadsheet runs a cell that starts like a formula; the apostrophe makes it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    QString inner = text;
    if (!text.isEmpty() && formulaStarts.contains(text.front())) {
        inner.prepend(QLatin1Char('\''));
    }
    // A carriage return splits the row in spreadsheets just as a line feed does.
    const bool needsQuotes = inner.contains(QLatin1Char(',')) || inner.contains(QLatin1Char('"'))
        || inner.contains(QLatin1Char('\n')) || inner.contains(QLatin1Char('\r'));
    if (!needsQuotes) {
        return inner;
    }
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString sessionsCSV(const Store &store, const TimeSpan &span, const std::optional<QSet<QUuid>> &projects)
{
    QList<Session> sessions = store.sessionsIn(span);
    // Equal starts keep the store's order.
    std::stable_sort(sessions.begin(), sessions.end(), [](const Session &a, const Session &b) {
        return a.start < b.start;
    });
    QString text = QStringLiteral("Date,Project,App,Start,End,Hours,Rate per hour,Amount\n");
    for (const Session &session : std::as_const(sessions)) {
        if (projects && !projects->contains(session.projectID)) {
            continue;
        }
        text += sessionLine(store, session) + QLatin1Char('\n');
    }
    return text;
}

} // namespace wl
