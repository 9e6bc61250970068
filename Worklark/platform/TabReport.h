#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

// What a browser's extension says the browser's focused window shows: the active
// tab's address, cut down to its scheme and host, and the tab's title as plain
// text. An empty address means the window shows nothing that may be read (a
// private window, a page of the browser itself, no window in focus).
struct TabReport
{
    QString address;
    QString title;

    bool operator==(const TabReport &) const = default;
};

// Reports come from outside the program: each is checked and cut down here, once
// by the host that the browser starts and again where the program takes it.
namespace tabReports {

// Longest message a browser's extension may send; a longer one ends the host.
constexpr qsizetype maximumMessageBytes = 16 * 1024;
constexpr qsizetype maximumTitleLength = 500;

// The extension's message: a JSON object with exactly the texts "url" and "title".
std::optional<TabReport> fromExtensionMessage(const QByteArray &json);
// An address and a title as the extension gives them: only http and https
// addresses with a host are kept, as "scheme://host"; titles lose control
// characters and excess length. Nothing for texts too long to be a tab's.
std::optional<TabReport> fromTexts(const QString &url, const QString &title);

// How a host hands a report to the running program over its single-instance socket.
const QString &messageKind();
QStringList toArguments(const TabReport &report);
// Nothing unless the arguments are a report of that kind in the right form.
std::optional<TabReport> fromArguments(const QStringList &arguments);
bool isReport(const QStringList &arguments);

} // namespace tabReports

// Takes the reports that browsers' hosts hand the running program.
class TabReportSink
{
public:
    virtual ~TabReportSink() = default;
    // hostPid is the process that handed the report over; false when that is not
    // a host a running browser started, so the report is dropped.
    virtual bool take(qint64 hostPid, const TabReport &report) = 0;
};

} // namespace wl
