/*
 * Reads the dock setting, turns it into a window policy and applies that policy through the
 * window's Qt::Tool flag.
 */
#include "DockMode.h"

#include "platform/Settings.h"

#include <QWidget>

namespace wl::DockMode {

bool showsInDock(const Settings *settings)
{
    const QVariant value = settings->value(QStringLiteral("showInDock"));
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // The settings file keeps a Bool as its text.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QStringLiteral("false")) {
            return false;
        }
    }
    // Only the exact text "false" turns the setting off; "False" or "0" ends here as true.
    return true;
}

ActivationPolicy policyFor(bool showsInDock, bool trayAvailable)
{
    return showsInDock || !trayAvailable ? ActivationPolicy::regular : ActivationPolicy::accessory;
}

void apply(ActivationPolicy policy, QWidget *window)
{
    if (!window) {
        return;
    }
    const bool accessory = policy == ActivationPolicy::accessory;
    if (window->windowFlags().testFlag(Qt::Tool) == accessory) {
        return;
    }
    // Changing a window flag hides the window, so its visibility is read first and restored after.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::Tool, accessory);
    if (visible) {
        window->show();
    }
}

} // namespace wl::DockMode
