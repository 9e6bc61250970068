/*
 * Answers tab reports ahead of the command handler: other messages give nothing, a malformed
 * report or one the sink turns down gives a failure, and an accepted one a success without text.
 */
#include "TabReportReceiver.h"

#include "platform/TabReport.h"

namespace wl {

TabReportReceiver::TabReportReceiver(TabReportSink *sink)
    : m_sink(sink)
{
}

void TabReportReceiver::listenOn(SingleInstance &instance, TabReportSink *sink)
{
    // The handler keeps its own copy of the receiver; the sink is only pointed to and must outlive
    // the handler.
    instance.setPeerMessageHandler([receiver = TabReportReceiver(sink)](const QStringList &arguments, qint64 peerPid) {
        return receiver.handle(arguments, peerPid);
    });
}

std::optional<SingleInstance::Reply> TabReportReceiver::handle(const QStringList &arguments, qint64 peerPid) const
{
    if (!tabReports::isReport(arguments)) {
        return std::nullopt;
    }
    const std::optional<TabReport> report = tabReports::fromArguments(arguments);
    if (!report) {
        return SingleInstance::Reply {false, QStringLiteral("Not a tab report.")};
    }
    if (!m_sink || !m_sink->take(peerPid, *report)) {
        return SingleInstance::Reply {false, QStringLiteral("Tab reports are taken only from a browser's host.")};
    }
    return SingleInstance::Reply {true, {}};
}

} // namespace wl
