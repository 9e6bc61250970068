#include "Log.h"

#include <QMutex>

#include <cstdio>

namespace wl {

namespace {

QMutex &sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

LogSink &currentSink()
{
    static LogSink sink;
    return sink;
}

} // namespace

void logLine(const QString &text)
{
    LogSink sink;
    {
        QMutexLocker locker(&sinkMutex());
        sink = currentSink();
    }
    static const bool echo = qEnvironmentVariableIntValue("WORKLARK_LOG_STDERR") != 0;
    if (sink) {
        sink(text);
    }
    if (!sink || echo) {
        std::fprintf(stderr, "worklark: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

LogSink setLogSink(LogSink sink)
{
    QMutexLocker locker(&sinkMutex());
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace wl
