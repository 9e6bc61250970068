// Preloaded into the real program by wake-ups.sh: counts what the event loop hands the main
// thread (timer firings by their owner, socket notifications, calls queued from other threads,
// paints and layouts by widget), so the wake-ups the script counts from outside can be put
// down to their causes. SIGUSR1 writes the counts since the last one to WORKLARK_BENCH_WAKEUPS
// and starts counting afresh; nothing else is written, so the probe adds no wake-up of its own.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QSocketNotifier>
#include <QVariant>

#include <algorithm>
#include <csignal>

#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void askForCounts(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

QByteArray ownerOf(const QObject *object)
{
    QByteArray name = object->metaObject()->className();
    if (!object->objectName().isEmpty()) {
        name += " \"" + object->objectName().toUtf8() + '"';
    }
    if (object->parent()) {
        name += " in " + ownerOf(object->parent());
    }
    return name;
}

class WakeUpProbe : public QObject
{
public:
    WakeUpProbe()
    {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &WakeUpProbe::writeCounts);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Timer: {
            QByteArray key = "timer: " + ownerOf(watched);
            const QVariant interval = watched->property("interval");
            if (interval.isValid()) {
                key += ", every " + QByteArray::number(interval.toInt()) + " ms";
            }
            ++m_counts[key];
            break;
        }
        case QEvent::SockAct:
            if (watched->parent() != this) {
                ++m_counts["socket: " + ownerOf(watched)];
            }
            break;
        case QEvent::MetaCall:
            ++m_counts["queued call: " + ownerOf(watched)];
            break;
        case QEvent::Paint:
            ++m_counts["paint: " + QByteArray(watched->metaObject()->className())];
            break;
        case QEvent::LayoutRequest:
            ++m_counts["layout: " + QByteArray(watched->metaObject()->className())];
            break;
        default:
            break;
        }
        return false;
    }

private:
    void writeCounts()
    {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        QList<std::pair<qint64, QByteArray>> lines;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            lines.append({it.value(), it.key()});
        }
        std::sort(lines.begin(), lines.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QFile file(qEnvironmentVariable("WORKLARK_BENCH_WAKEUPS"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            for (const auto &[count, key] : lines) {
                file.write(QByteArray::number(count) + ' ' + key + '\n');
            }
        }
        m_counts.clear();
    }

    QHash<QByteArray, qint64> m_counts;
};

void watchTheWindowedProgram()
{
    // The front door's own Qt Core application is not the one that runs.
    if (!QCoreApplication::instance()->inherits("QApplication") || ::pipe(signalPipe) != 0) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new WakeUpProbe);
    std::signal(SIGUSR1, askForCounts);
}

__attribute__((constructor)) void addProbe()
{
    qAddPreRoutine(watchTheWindowedProgram);
}

} // namespace
