#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace wl {

// A decoded client logo, group image or profile photo.
struct Picture
{
    QImage image;
    // All four corners are opaque, so the picture can fill a round or rounded
    // frame edge to edge.
    bool fillsShape = false;
};

// The picture of stored image data, decoded once per distinct data for the run
// (views ask on every redraw). Absent, empty or unreadable data gives none and
// is not remembered, so the next call tries again. Main thread only.
std::optional<Picture> loadPicture(const std::optional<QByteArray> &data);

// Whether loadPicture keeps a picture for exactly these bytes.
bool pictureCacheHolds(const QByteArray &data);

// The four corner pixels each have an alpha above 0.95.
bool cornersAreOpaque(const QImage &image);

} // namespace wl
