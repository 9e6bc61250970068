#pragma once

#include "launch/SingleInstance.h"

#include <QStringList>

#include <optional>

namespace wl {

class TabReportSink;

// Takes the browser hosts' tab reports off the single-instance socket and hands them
// to the platform, which knows whether the sender is a host a browser started.
class TabReportReceiver
{
public:
    explicit TabReportReceiver(TabReportSink *sink);

    // Makes the running program's socket take the reports, before any other handler.
    static void listenOn(SingleInstance &instance, TabReportSink *sink);

    // Nothing when the message is no tab report, so that it goes on to the other handlers.
    std::optional<SingleInstance::Reply> handle(const QStringList &arguments, qint64 peerPid) const;

private:
    TabReportSink *m_sink;
};

} // namespace wl
