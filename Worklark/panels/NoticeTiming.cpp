/*
 * Plain arithmetic for a notice: how long it stays, where it sits and how its two texts share one
 * row.
 */
#include "NoticeTiming.h"

#include <algorithm>

namespace wl {

int noticeHideMilliseconds(bool hasCorrection)
{
    return hasCorrection ? 8000 : 4000;
}

QRect noticeFrame(const QRect &visibleFrame, const QSize &size)
{
    const int left = visibleFrame.x() + visibleFrame.width() / 2 - size.width() / 2;
    return QRect(QPoint(left, visibleFrame.y() + 8), size);
}

NoticeTextWidths noticeTextWidths(int name, int detail, int available)
{
    available = std::max(0, available);
    if (name + detail <= available) {
        return {name, detail};
    }
    // With 300 and 100 in 320, half is 160: the detail keeps 100 and the name gets 220.
    const int half = available / 2;
    if (name <= half) {
        return {name, available - name};
    }
    if (detail <= half) {
        return {available - detail, detail};
    }
    // Both exceed half, so an odd pixel goes to the detail: 321 splits into 160 and 161.
    return {half, available - half};
}

} // namespace wl
