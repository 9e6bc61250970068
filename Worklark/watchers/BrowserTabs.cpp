/*
 * Tells which applications are browsers and turns what a browser answers about its tabs into host
 * names. Each reader builds its script from the bundle ID, stops if the script is empty because
 * the application is no browser, sends it through Scripting with a fixed timeout, and passes the
 * URLs in the reply through hostOf. siteHost takes an address typed by the user through the same
 * function. Nothing is kept between calls.
 */
#include "BrowserTabs.h"

#include "texts/Blanks.h"

#include "platform/Services.h"
#include "platform/Workspace.h"
#include "platform/BrowserFamilies.h"
#include "platform/BrowserQuestions.h"

#include <QUrl>

namespace wl::BrowserTabs {

namespace {

using browserQuestions::Form;

// How the browser names its front tab; nothing for an application that is no browser.
std::optional<Form> formOf(const QString &bundleID)
{
    // Has to come before canBeAsked, which accepts any known browser and would give a Safari one
    // the activeTab form.
    if (safariBrowsers().contains(bundleID)) {
        return Form::frontDocument;
    }
    if (canBeAsked(bundleID)) {
        return Form::activeTab;
    }
    return std::nullopt;
}

QString withoutWww(const QString &host)
{
    return host.startsWith(QLatin1String("www.")) ? host.mid(4) : host;
}

// The authority's host exactly as written; QUrl would lowercase it.
QString rawHost(const QString &url)
{
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    if (schemeEnd < 0) {
        return {};
    }
    const qsizetype start = schemeEnd + 3;
    qsizetype end = start;
    while (end < url.size() && url.at(end) != QLatin1Char('/') && url.at(end) != QLatin1Char('?')
           && url.at(end) != QLatin1Char('#')) {
        ++end;
    }
    QString authority = url.mid(start, end - start);
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        authority = authority.mid(at + 1);
    }
    // An IPv6 address has colons of its own, so it is cut at its bracket before the search for a
    // port: "[::1]:8080" gives "[::1]".
    if (authority.startsWith(QLatin1Char('['))) {
        const qsizetype close = authority.indexOf(QLatin1Char(']'));
        return close < 0 ? QString() : authority.left(close + 1);
    }
    const qsizetype colon = authority.indexOf(QLatin1Char(':'));
    return colon < 0 ? authority : authority.left(colon);
}

} // namespace

const QSet<QString> &safariBrowsers()
{
    return safariFamilyBrowsers();
}

const QSet<QString> &chromiumBrowsers()
{
    return chromiumFamilyBrowsers();
}

const QSet<QString> &firefoxBrowsers()
{
    return firefoxFamilyBrowsers();
}

bool isBrowser(const QString &bundleID)
{
    return isKnownBrowser(bundleID);
}

bool canBeAsked(const QString &bundleID)
{
    return isKnownBrowser(bundleID);
}

// QUrl decides whether the text is a valid URL with a host; the result itself is cut from the text
// by rawHost.
std::optional<QString> hostOf(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty()) {
        return std::nullopt;
    }
    const QString host = rawHost(url);
    if (host.isEmpty()) {
        return std::nullopt;
    }
    return withoutWww(host);
}

// The script fetches the whole URL, and frontTabHost reduces the reply to a host.
QString frontTabHostScript(const QString &bundleID)
{
    const auto form = formOf(bundleID);
    return form ? browserQuestions::frontTabURL(*form, bundleID) : QString();
}

QString frontTabHostAndTitleScript(const QString &bundleID)
{
    const auto form = formOf(bundleID);
    return form ? browserQuestions::frontTabURLAndTitle(*form, bundleID) : QString();
}

QString browserTabHostsScript(const QString &bundleID)
{
    return formOf(bundleID) ? browserQuestions::allTabURLs(bundleID) : QString();
}

std::optional<FrontHost> frontTabHost(Scripting &scripting, const QString &bundleID)
{
    const QString script = frontTabHostScript(bundleID);
    if (script.isEmpty()) {
        return std::nullopt;
    }
    const ScriptReply reply = scripting.ask(bundleID, script, scriptTimeoutMilliseconds);
    // Has to be tested before the general failure below, or a refusal would look the same to the
    // caller as a browser that gave no answer.
    if (reply.status == ScriptReply::Status::NotAllowed || (reply.status != ScriptReply::Status::Ok && reply.errorCode == -1743)) {
        return FrontHost {FrontHost::Kind::notAllowed, {}};
    }
    if (reply.status != ScriptReply::Status::Ok) {
        return std::nullopt;
    }
    const auto host = hostOf(reply.text);
    if (!host) {
        return std::nullopt;
    }
    return FrontHost {FrontHost::Kind::host, *host};
}

std::optional<std::pair<QString, QString>> frontTabHostAndTitle(Scripting &scripting, const QString &bundleID)
{
    const QString script = frontTabHostAndTitleScript(bundleID);
    if (script.isEmpty()) {
        return std::nullopt;
    }
    const ScriptReply reply = scripting.ask(bundleID, script, scriptTimeoutMilliseconds);
    if (reply.status != ScriptReply::Status::Ok) {
        return std::nullopt;
    }
    const QStringList parts = reply.text.split(QLatin1Char('\n'));
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const auto host = hostOf(parts.first());
    if (!host) {
        return std::nullopt;
    }
    return std::make_pair(*host, parts.mid(1).join(QLatin1Char(' ')));
}

// No value means that the browser could not be read; an empty list means that it answered but no
// line had a host. Several tabs on one site give the same host several times.
std::optional<QStringList> browserTabHosts(Scripting &scripting, const Workspace &workspace, const QString &bundleID)
{
    const QString script = browserTabHostsScript(bundleID);
    if (script.isEmpty() || !workspace.isRunning(bundleID)) {
        return std::nullopt;
    }
    const ScriptReply reply = scripting.ask(bundleID, script, scriptTimeoutMilliseconds);
    if (reply.status != ScriptReply::Status::Ok || reply.text.isNull()) {
        return std::nullopt;
    }
    QStringList hosts;
    for (const QString &line : reply.text.split(QLatin1Char('\n'))) {
        if (const auto host = hostOf(line)) {
            hosts.append(*host);
        }
    }
    return hosts;
}

std::optional<QString> siteHost(const QString &text)
{
    QString site = trimBlanks(text).toLower();
    if (!site.contains(QLatin1String("://"))) {
        site.prepend(QStringLiteral("https://"));
    }
    const auto host = hostOf(site);
    if (!host || !rawHost(site).contains(QLatin1Char('.'))) {
        return std::nullopt;
    }
    return host;
}

} // namespace wl::BrowserTabs
