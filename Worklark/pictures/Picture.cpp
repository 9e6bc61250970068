#include "Picture.h"

#include "ImageReading.h"

#include <QHash>

namespace wl {

namespace {

QHash<QByteArray, Picture> &pictureCache()
{
    static QHash<QByteArray, Picture> cache;
    return cache;
}

} // namespace

std::optional<Picture> loadPicture(const std::optional<QByteArray> &data)
{
    if (!data || data->isEmpty()) {
        return std::nullopt;
    }
    QHash<QByteArray, Picture> &cache = pictureCache();
    if (const auto found = cache.constFind(*data); found != cache.cend()) {
        return *found;
    }
    const ImageRead read = readImageData(*data);
    if (read.image.isNull()) {
        return std::nullopt;
    }
    const Picture picture {read.image, cornersAreOpaque(read.image)};
    cache.insert(*data, picture);
    return picture;
}

bool pictureCacheHolds(const QByteArray &data)
{
    return pictureCache().contains(data);
}

bool cornersAreOpaque(const QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    if (width < 1 || height < 1) {
        return false;
    }
    const QPoint corners[] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
    for (const QPoint &corner : corners) {
        if (qAlpha(image.pixel(corner)) / 255.0 <= 0.95) {
            return false;
        }
    }
    return true;
}

} // namespace wl
