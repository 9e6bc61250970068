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
    const QStringList fields {
        locale.toString(start, QStringLiteral("yyyy-MM-dd")),
        project ? project->name : QString(),
        session.appName,
        locale.toString(start, QStringLiteral("HH:mm")),
        locale.toString(end, QStringLiteral("HH:mm")),
        number(hours),
        number(rate),
        number(hours * rate),
    };
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields) {
        quoted.append(csvField(field));
    }
    return quoted.join(QLatin1Char(','));
}

} // namespace

QString csvField(const QString &text)
{
    // A carriage return splits the row in spreadsheets just as a line feed does.
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!needsQuotes) {
        return text;
    }
    QString inner = text;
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
