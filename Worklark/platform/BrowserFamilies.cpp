#include "BrowserFamilies.h"

#include "platform/linux/AppIdentities.h"

namespace wl {

const QSet<QString> &safariFamilyBrowsers()
{
    static const QSet<QString> ids = QSet<QString> {QStringLiteral("com.apple.Safari"),
                                                    QStringLiteral("com.apple.SafariTechnologyPreview")}
                                         .unite(linuxApps::linuxSafariFamily());
    return ids;
}

const QSet<QString> &chromiumFamilyBrowsers()
{
    static const QSet<QString> ids = QSet<QString> {QStringLiteral("com.google.Chrome"),
                                                    QStringLiteral("com.google.Chrome.canary"),
                                                    QStringLiteral("com.brave.Browser"),
                                                    QStringLiteral("com.microsoft.edgemac"),
                                                    QStringLiteral("company.thebrowser.Browser"),
                                                    QStringLiteral("com.vivaldi.Vivaldi"),
                                                    QStringLiteral("com.operasoftware.Opera")}
                                         .unite(linuxApps::linuxChromiumFamily());
    return ids;
}

const QSet<QString> &firefoxFamilyBrowsers()
{
    static const QSet<QString> ids = QSet<QString> {QStringLiteral("org.mozilla.firefox"), QStringLiteral("app.zen-browser.zen")}
                                         .unite(linuxApps::linuxFirefoxFamily());
    return ids;
}

bool isKnownBrowser(const QString &bundleID)
{
    return safariFamilyBrowsers().contains(bundleID) || chromiumFamilyBrowsers().contains(bundleID)
        || firefoxFamilyBrowsers().contains(bundleID);
}

} // namespace wl
