#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QIODevice;
class QWidget;

namespace wl {

// Pictures come from outside (a chosen file, a drop, the data file, the
// service), so every decode is bounded: the declared size is checked before
// any pixel is read, and the decoder may not allocate more than a photo needs.
inline constexpr qint64 largestPicturePixels = 64'000'000;
inline constexpr int pictureAllocationLimitMegabytes = 256;
// The longer side of every stored picture, in pixels.
inline constexpr int storedPictureSide = 512;

// A decoded image, or a null image and the one sentence that says why not.
struct ImageRead
{
    QImage image;
    QString message;
};

ImageRead readImage(QIODevice *device);
ImageRead readImageData(const QByteArray &data);
ImageRead readImageFile(const QString &path);

// The image at no more than storedPictureSide pixels on its longer side (never
// enlarged beyond its own pixels), as JPEG at quality 85 when its corners are
// opaque, else PNG; none for an empty image or when encoding fails.
std::optional<QByteArray> downscaledImageData(const QImage &image);

// What a chosen or dropped image stores. No data and no message: the user
// cancelled. No data and a message: refused, and the caller keeps what it had.
struct ImageChoice
{
    std::optional<QByteArray> data;
    QString message;
};

ImageChoice imageDataFromFile(const QString &path);

// Asks for one image file under the given message, with the button "Use Image":
// its path, or none when the user cancelled.
std::optional<QString> chooseImageFile(QWidget *parent, const QString &message);
// The same panel; the chosen file's image, downscaled for storing.
ImageChoice chooseImage(QWidget *parent, const QString &message);

} // namespace wl
