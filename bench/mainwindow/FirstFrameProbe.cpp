// Preloaded into the real program by first-frame.sh. When the windowed program makes its
// application object, the probe watches its events; once the main window has painted the
// overview, and the frame has gone to the display (the paint and its flush are one turn of
// the event loop), it writes the milliseconds since the script started the process
// (WORKLARK_BENCH_STARTED_NS, on CLOCK_MONOTONIC) to WORKLARK_BENCH_REPORT and ends the process
// at once: what happens after the first frame is not timed.
#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace {

double millisecondsSinceStarted()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double started = std::strtod(qgetenv("WORKLARK_BENCH_STARTED_NS").constData(), nullptr);
    return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - started) / 1e6;
}

bool insideOverview(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (object->inherits("wl::OverviewView")) {
            return true;
        }
    }
    return false;
}

class FirstFrameProbe : public QObject
{
public:
    explicit FirstFrameProbe(double applicationAt)
        : m_applicationAt(applicationAt)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType() && insideOverview(watched)) {
            m_painted = true;
            QMetaObject::invokeMethod(this, &FirstFrameProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const double frameAt = millisecondsSinceStarted();
        if (FILE *file = std::fopen(qgetenv("WORKLARK_BENCH_REPORT").constData(), "w")) {
            std::fprintf(file, "%.1f %.1f\n", m_applicationAt, frameAt);
            std::fclose(file);
        }
        _exit(0);
    }

    double m_applicationAt = 0;
    bool m_painted = false;
};

void watchTheWindowedProgram()
{
    // The front door's own Qt Core application is not the one that draws.
    if (!QCoreApplication::instance()->inherits("QApplication")) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(millisecondsSinceStarted()));
}

__attribute__((constructor)) void addProbe()
{
    qAddPreRoutine(watchTheWindowedProgram);
}

} // namespace
