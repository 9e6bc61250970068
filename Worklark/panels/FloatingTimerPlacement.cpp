/*
 * Decides whether the floating timer shows, where its window goes and what its clock reads, as
 * free functions that work from their arguments and hold no window. A mode travels to and from
 * text through its raw value, and the decision to show combines it with whether counting runs and
 * whether the menu bar has room. For the place, a remembered point wins if it still fits a screen;
 * otherwise the caller's fallback is used.
 */
#include "FloatingTimerPlacement.h"

#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace wl {

QList<FloatingTimerMode> floatingTimerModes()
{
    return {FloatingTimerMode::Automatic, FloatingTimerMode::Always, FloatingTimerMode::Never};
}

QString rawValue(FloatingTimerMode mode)
{
    // There is no default label, so a compiler can warn when a new mode is left out here.
    switch (mode) {
    case FloatingTimerMode::Always:
        return QStringLiteral("always");
    case FloatingTimerMode::Never:
        return QStringLiteral("never");
    case FloatingTimerMode::Automatic:
        break;
    }
    return QStringLiteral("automatic");
}

FloatingTimerMode floatingTimerModeFromRawValue(const QString &raw)
{
    // Reading searches through rawValue(), so the two directions can't disagree; a new mode must
    // also be listed in floatingTimerModes() or its text reads back as automatic.
    for (const FloatingTimerMode mode : floatingTimerModes()) {
        if (raw == rawValue(mode)) {
            return mode;
        }
    }
    return FloatingTimerMode::Automatic;
}

QString title(FloatingTimerMode mode)
{
    switch (mode) {
    case FloatingTimerMode::Always:
        return QCoreApplication::translate("FloatingTimer", "Always");
    case FloatingTimerMode::Never:
        return QCoreApplication::translate("FloatingTimer", "Never");
    case FloatingTimerMode::Automatic:
        break;
    }
    return QCoreApplication::translate("FloatingTimer", "When there is no tray");
}

bool floatingTimerShouldShow(bool counting, FloatingTimerMode mode, bool menuBarHasRoom)
{
    if (!counting) {
        return false;
    }
    switch (mode) {
    case FloatingTimerMode::Always:
        return true;
    case FloatingTimerMode::Never:
        return false;
    case FloatingTimerMode::Automatic:
        break;
    }
    return !menuBarHasRoom;
}

QPoint pillDefaultOrigin(const QRect &visibleFrame, const QSize &size)
{
    return {visibleFrame.x() + visibleFrame.width() / 2 - size.width() / 2, visibleFrame.y() + 12};
}

QPoint ballDefaultOrigin(const QRect &visibleFrame, const QSize &size)
{
    // Adds the width because QRect::right() is one pixel short of the edge. In a 1920 by 1080
    // frame at 0,0 a 60 by 60 window lands at 1856,480: 4 clear of the right edge, its bottom on
    // the middle line.
    const int right = visibleFrame.x() + visibleFrame.width();
    const int middle = visibleFrame.y() + visibleFrame.height() / 2;
    return {right - size.width() - 4, middle - size.height()};
}

QPoint floatingTimerOrigin(const std::optional<QPoint> &remembered, const QSize &size,
                           const QList<ScreenInfo> &screens, const QPoint &fallback)
{
    if (remembered) {
        const QRect frame(*remembered, size);
        for (const ScreenInfo &screen : screens) {
            // One screen must hold the whole window, so a window lying across two screens goes to
            // the fallback.
            if (screen.visibleFrame.contains(frame)) {
                return *remembered;
            }
        }
    }
    return fallback;
}

QString pointText(const QPointF &point)
{
    return QStringLiteral("{%1, %2}").arg(point.x()).arg(point.y());
}

std::optional<QPointF> pointFromText(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*\\{\\s*(-?[0-9.eE+-]+)\\s*,\\s*(-?[0-9.eE+-]+)\\s*\\}\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    bool xOk = false;
    bool yOk = false;
    const double x = match.captured(1).toDouble(&xOk);
    const double y = match.captured(2).toDouble(&yOk);
    if (!xOk || !yOk || !std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    return QPointF(x, y);
}

QString timerPillClock(double secondsOnDay, const std::optional<QDateTime> &sessionEnd, const QDateTime &moment)
{
    double seconds = secondsOnDay;
    if (sessionEnd) {
        const double since = double(sessionEnd->msecsTo(moment)) / 1000.0;
        // An end later than the moment adds nothing, so the clock never drops below the day's
        // time. With 3600 seconds and an end 5 seconds ago it shows 3605.
        if (since >= 0) {
            seconds += since;
        }
    }
    return formatClockWithSeconds(seconds);
}

} // namespace wl
