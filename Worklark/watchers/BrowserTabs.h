#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace wl {

class Scripting;
class Workspace;

// Which applications are web browsers, and which websites they show. Browsers are
// asked through the platform's scripting interface, never for longer than a second.
namespace BrowserTabs {

// The browser families, with the Linux desktop's identifiers of the same browsers.
const QSet<QString> &safariBrowsers();
const QSet<QString> &chromiumBrowsers();
const QSet<QString> &firefoxBrowsers();
bool isBrowser(const QString &bundleID);
// Browsers whose tabs the readers ask for. Every family can be: on this desktop the
// program's browser extension answers for Firefox as well as for the others.
bool canBeAsked(const QString &bundleID);

constexpr int scriptTimeoutMilliseconds = 1000;

struct FrontHost
{
    enum class Kind { host, notAllowed };
    Kind kind = Kind::host;
    QString host;

    bool operator==(const FrontHost &) const = default;
};

// The host of the front tab; notAllowed when the browser refuses to be asked.
std::optional<FrontHost> frontTabHost(Scripting &scripting, const QString &bundleID);
std::optional<std::pair<QString, QString>> frontTabHostAndTitle(Scripting &scripting, const QString &bundleID);
// The hosts of every tab of a running browser, in the order of windows and tabs.
std::optional<QStringList> browserTabHosts(Scripting &scripting, const Workspace &workspace, const QString &bundleID);
// The host of a website the user typed ("Example.com/page " gives "example.com").
std::optional<QString> siteHost(const QString &text);

// The scripts the readers send.
QString frontTabHostScript(const QString &bundleID);
QString frontTabHostAndTitleScript(const QString &bundleID);
QString browserTabHostsScript(const QString &bundleID);

// The host of a URL as written in it, with one leading "www." removed; none when the
// text is no URL with a host.
std::optional<QString> hostOf(const QString &url);

} // namespace BrowserTabs

} // namespace wl
