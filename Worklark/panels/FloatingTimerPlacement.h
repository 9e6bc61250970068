#pragma once

#include "platform/Services.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

#include <optional>

namespace wl {

// When the floating timer shows while a project is counted. The raw values are what
// the settings store.
enum class FloatingTimerMode { Automatic, Always, Never };

QList<FloatingTimerMode> floatingTimerModes();
QString rawValue(FloatingTimerMode mode);
// A missing or unknown text counts as automatic.
FloatingTimerMode floatingTimerModeFromRawValue(const QString &raw);
QString title(FloatingTimerMode mode);

bool floatingTimerShouldShow(bool counting, FloatingTimerMode mode, bool menuBarHasRoom);

// Where each form goes when it has no remembered place (top-left corners).
QPoint pillDefaultOrigin(const QRect &visibleFrame, const QSize &size);
QPoint ballDefaultOrigin(const QRect &visibleFrame, const QSize &size);

// The remembered place when some screen's visible frame holds the whole window, else
// the fallback.
QPoint floatingTimerOrigin(const std::optional<QPoint> &remembered, const QSize &size,
                           const QList<ScreenInfo> &screens, const QPoint &fallback);

// Stored origins are the window's lower-left corner measured upwards, as "{x, y}".
QString pointText(const QPointF &point);
std::optional<QPointF> pointFromText(const QString &text);

// The pill's clock at `moment`: the project's time of that day, plus the time since the
// running session was last extended, as "h:mm:ss".
QString timerPillClock(double secondsOnDay, const std::optional<QDateTime> &sessionEnd, const QDateTime &moment);

} // namespace wl
