#pragma once

#include <QRect>
#include <QSize>

namespace wl {

// How long a notice stays before it fades: longer when it offers a correction, so
// there is time to reach its button.
int noticeHideMilliseconds(bool hasCorrection);

// The notice window's frame: centred on the visible frame, 8 pt below its top.
QRect noticeFrame(const QRect &visibleFrame, const QSize &size);

// The widest the notice's row grows; longer texts are cut to one line.
constexpr int noticeRowMaximum = 540;

// How a row too wide for `available` shares it between the project name and the
// detail: the shorter keeps its width when it fits into half, the other gets the rest.
struct NoticeTextWidths
{
    int name = 0;
    int detail = 0;

    bool operator==(const NoticeTextWidths &) const = default;
};
NoticeTextWidths noticeTextWidths(int name, int detail, int available);

} // namespace wl
