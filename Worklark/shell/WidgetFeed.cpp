/*
 * Keeps the widget's snapshot file in step with today's tracked time. The constructor, the timer
 * and trackerChanged() all lead to push(), which reads the store, tracker and clock through
 * currentSnapshot(), writes the file and asks for a reload only when reloadSignature() differs
 * from the last one. makeWidgetSnapshot() and reloadSignature() work from their arguments alone;
 * m_last carries over from one push to the next.
 */
#include "WidgetFeed.h"

#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/PrivateFiles.h"
#include "platform/Services.h"
#include "platform/WholeSecondTimer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

constexpr qsizetype kMostLines = 3;

// Writes the file whole and atomically. A failure leaves the old file alone and is otherwise
// ignored: the next write tries again.
void writeSnapshot(const WidgetSnapshot &snapshot, const QString &location)
{
    // The folder must exist first, since QSaveFile makes its temporary file beside the target.
    PrivateFiles::makeFolder(QFileInfo(location).absolutePath());
    QSaveFile file(location);
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly)) {
        return;
    }
    file.write(snapshot.encode());
    file.commit();
}

} // namespace

TimeSpan localDay(const QDateTime &moment)
{
    const QDate day = moment.toLocalTime().date();
    // Both ends are local midnights rather than a start plus 24 hours, so a day on which the
    // clocks change can last 23 or 25 hours.
    return TimeSpan{day.startOfDay().toUTC(), day.addDays(1).startOfDay().toUTC()};
}

WidgetSnapshot makeWidgetSnapshot(const QHash<QUuid, double> &secondsByProject,
                                  const std::function<std::optional<QString>(const QUuid &)> &projectName,
                                  const std::optional<QString> &activeProject, bool running, const QString &money,
                                  const QDateTime &now)
{
    WidgetSnapshot snapshot;
    QList<QPair<QUuid, double>> ranked;
    for (auto it = secondsByProject.cbegin(); it != secondsByProject.cend(); ++it) {
        // The total takes in every project, including those that get no line below.
        snapshot.todaySeconds += it.value();
        ranked.append({it.key(), it.value()});
    }
    // Ties fall back to the identifier so that the file does not flicker between pushes.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first.toString() < b.first.toString();
    });
    // A project without a name loses its line and no other moves up: with four projects and the
    // second unnamed, only the first and third are listed.
    for (const auto &[id, seconds] : ranked.first(std::min(kMostLines, ranked.size()))) {
        if (const std::optional<QString> name = projectName(id)) {
            snapshot.lines.append({*name, seconds});
        }
    }
    snapshot.project = activeProject;
    snapshot.running = running;
    snapshot.todayMoney = money;
    snapshot.updated = now;
    return snapshot;
}

std::optional<QByteArray> reloadSignature(const WidgetSnapshot &snapshot)
{
    // Whole minutes keep the signature still while the seconds run: 119 seconds give 1, 120 give
    // 2.
    const double minutes = std::trunc(snapshot.todaySeconds / 60.0);
    // Infinity and NaN have no qint64 value for the conversion below.
    if (!std::isfinite(minutes)) {
        return std::nullopt;
    }
    // An array keeps the parts apart, so that text moving from one to the next cannot give the
    // same bytes. The project lines and the update time are left out: a change in them alone asks
    // for no reload.
    const QJsonArray parts{snapshot.project.value_or(QString()),
                           snapshot.running ? QStringLiteral("true") : QStringLiteral("false"), snapshot.todayMoney,
                           QString::number(qint64(minutes))};
    return QJsonDocument(parts).toJson(QJsonDocument::Compact);
}

WidgetFeed::WidgetFeed(Store *store, TrackerState tracker, Clock *clock, WidgetReloader *reloader,
                       const QString &location, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_tracker(std::move(tracker))
    , m_clock(clock)
    , m_reloader(reloader)
    , m_location(location)
    , m_timer(new WholeSecondTimer(this))
{
    m_timer->setInterval(pushIntervalSeconds * 1000);
    connect(m_timer, &WholeSecondTimer::timeout, this, [this] { QMetaObject::invokeMethod(this, &WidgetFeed::push, Qt::QueuedConnection); });
    m_timer->start();
    // Writes the first file without waiting for an interval, so the store, tracker and clock must
    // be ready to be read by now.
    push();
}

QString WidgetFeed::fileURL()
{
    return WidgetSnapshot::fileLocation();
}

void WidgetFeed::trackerChanged()
{
    // Queued, so that the push reads the tracker after the caller has finished its change. Several
    // calls queue several pushes.
    QMetaObject::invokeMethod(this, &WidgetFeed::push, Qt::QueuedConnection);
}

WidgetSnapshot WidgetFeed::currentSnapshot() const
{
    // One reading of the clock serves both the day and the time stamp, so they cannot fall on two
    // sides of midnight.
    const QDateTime now = m_clock->now();
    const QHash<QUuid, double> seconds = m_store->secondsByProject(localDay(now));
    const auto projectName = [this](const QUuid &id) -> std::optional<QString> {
        const std::optional<Project> project = m_store->project(id);
        return project ? std::optional<QString>(project->name) : std::nullopt;
    };
    // Either tracker function may be unset, which counts as no project and not running.
    const std::optional<QUuid> activeID = m_tracker.activeProjectID ? m_tracker.activeProjectID() : std::nullopt;
    const std::optional<QString> active = activeID ? projectName(*activeID) : std::nullopt;
    const bool running = m_tracker.currentSessionID && m_tracker.currentSessionID().has_value();
    const QString money = m_store->money(m_store->totalAmount(seconds));
    return makeWidgetSnapshot(seconds, projectName, active, running, money, now);
}

void WidgetFeed::push()
{
    // A separate data folder is a test or a second profile: it must not feed the one widget.
    if (qEnvironmentVariableIsSet("WORKLARK_DATA") || m_location.isEmpty()) {
        return;
    }
    // After the person's data was removed (or replaced by a restore), the widget's file
    // must not bring back project names and hours.
    if (writesFrozen()) {
        return;
    }
    const WidgetSnapshot snapshot = currentSnapshot();
    const std::optional<QByteArray> signature = reloadSignature(snapshot);
    // Written even when the signature is unchanged, since the seconds and the time stamp move on,
    // and before the reload so that the widget finds the new file.
    writeSnapshot(snapshot, m_location);
    if (signature == m_last) {
        return;
    }
    m_last = signature;
    if (m_reloader) {
        m_reloader->reloadTimelines();
    }
}

} // namespace wl

#include "moc_WidgetFeed.cpp"
