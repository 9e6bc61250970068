/*
 * Answers yes-or-no questions about an application from its identifier. File managers, call
 * applications and ignored system prompts are looked up in sets built on first use and kept for
 * the life of the process; browser questions are passed on to BrowserTabs. Lookups in the sets are
 * exact and case-sensitive.
 */
#include "KnownApps.h"

#include "datastore/OwnBundle.h"
#include "platform/linux/AppIdentities.h"
#include "watchers/BrowserTabs.h"

#include <QSet>

namespace wl::knownApps {

namespace {

// The Mac identifiers of a table joined with the Linux desktop's ones.
QSet<QString> withLinux(QSet<QString> ids, const QSet<QString> &linuxIds)
{
    // ids is the function's own copy, so joining leaves the caller's tables unchanged.
    ids.unite(linuxIds);
    return ids;
}

} // namespace

QString ownBundleID()
{
    // The wl:: qualifier is required: without it the name would resolve to this function and
    // recurse forever.
    return wl::ownBundleID();
}

QString awayBundleID()
{
    // Derived from the program's own identifier, so the two stay distinct but change together.
    return ownBundleID() + QStringLiteral(".away");
}

bool isFileManager(const QString &bundleID)
{
    static const QSet<QString> ids = withLinux({QStringLiteral("com.apple.finder")}, linuxApps::linuxFileManagers());
    return ids.contains(bundleID);
}

bool isBrowser(const QString &bundleID)
{
    return BrowserTabs::isBrowser(bundleID);
}

bool canReadTabs(const QString &bundleID)
{
    return BrowserTabs::canBeAsked(bundleID);
}

bool isCallApp(const QString &bundleID)
{
    static const QSet<QString> ids = [] {
        QSet<QString> set {QStringLiteral("us.zoom.xos"),
                           QStringLiteral("com.microsoft.teams2"),
                           QStringLiteral("com.microsoft.teams"),
                           QStringLiteral("com.apple.FaceTime"),
                           QStringLiteral("com.apple.avconferenced"),
                           QStringLiteral("com.cisco.webexmeetingsapp"),
                           QStringLiteral("Cisco-Systems.Spark"),
                           QStringLiteral("com.tinyspeck.slackmacgap"),
                           QStringLiteral("com.hnc.Discord"),
                           QStringLiteral("net.whatsapp.WhatsApp"),
                           QStringLiteral("com.skype.skype")};
        // This Linux table is keyed, unlike the plain sets that withLinux joins, so its keys are
        // copied one by one and its values are left aside.
        const auto &linux = linuxApps::linuxCallApps();
        for (auto it = linux.begin(); it != linux.end(); ++it) {
            set.insert(it.key());
        }
        return set;
    }();
    return ids.contains(bundleID);
}

bool isUsageIgnored(const QString &bundleID)
{
    static const QSet<QString> ids = withLinux(
        {QStringLiteral("com.apple.SecurityAgent"), QStringLiteral("com.apple.loginwindow"),
         QStringLiteral("com.apple.UserNotificationCenter"), QStringLiteral("com.apple.coreservices.uiagent")},
        linuxApps::linuxUsageIgnoredApps());
    return ids.contains(bundleID);
}

} // namespace wl::knownApps
