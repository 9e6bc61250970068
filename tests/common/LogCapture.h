#pragma once

#include "platform/Log.h"

#include <QStringList>

namespace wl::test {

// Keeps every log line while it lives.
class LogCapture
{
public:
    LogCapture()
        : m_previous(setLogSink([this](const QString &line) { lines.append(line); }))
    {
    }
    ~LogCapture() { setLogSink(m_previous); }

    QStringList lines;

private:
    LogSink m_previous;
};

} // namespace wl::test
