#include "GuiScreens.h"

#include <QGuiApplication>
#include <QScreen>

namespace wl {

QList<ScreenInfo> GuiScreens::screens() const
{
    QList<ScreenInfo> result;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return result;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        result.append(ScreenInfo {screen->geometry(), screen->availableGeometry(), screen == primary});
    }
    return result;
}

} // namespace wl
