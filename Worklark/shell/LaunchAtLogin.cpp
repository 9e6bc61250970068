/*
 * Switches the autostart entry and makes sure the automatic switch-on happens a single time,
 * remembered by a key in the settings.
 */
#include "LaunchAtLogin.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace wl::LaunchAtLogin {

void setLaunchAtLogin(LoginItem *item, bool enabled)
{
    if (!item || !item->setEnabled(enabled)) {
        logLine(QStringLiteral("Worklark: launch at login change failed: the autostart entry could not be ")
                % (enabled ? QStringLiteral("written") : QStringLiteral("removed")));
    }
}

void configureLaunchAtLoginOnce(Settings *settings, LoginItem *item)
{
    const QString key = QStringLiteral("launchAtLoginConfigured");
    if (settings->boolValue(key) || Paths::usesSeparateData()) {
        return;
    }
    // The key is set before the attempt and whatever its result, so a failed attempt is not
    // repeated at the next launch.
    settings->setValue(key, true);
    setLaunchAtLogin(item, true);
}

} // namespace wl::LaunchAtLogin
