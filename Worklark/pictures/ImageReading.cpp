/*
 * Turns an image file the user picks into compact bytes for storing. The path runs from the file
 * dialog through a size-limited decode to a downscale and an encode as PNG or JPEG. Each reading
 * step reports failure as a null image with a message for the user, and imageDataFromFile passes
 * that message on. A cancelled dialog gives neither data nor message, which is how callers tell it
 * from a refusal.
 */
#include "ImageReading.h"

#include "Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

QString unreadable()
{
    return QCoreApplication::translate("ImageReading", "This file is not an image Worklark can read.");
}

QString tooLarge()
{
    return QCoreApplication::translate("ImageReading", "This image is too large to use. Choose one of at most 64 million pixels.");
}

bool isVector(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

// Gives nothing when the writer fails or leaves no bytes. A quality of -1 leaves the choice to the
// format's own default.
std::optional<QByteArray> encoded(const QImage &image, const char *format, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image) || data.isEmpty()) {
        return std::nullopt;
    }
    return data;
}

} // namespace

// The device must already be open for reading. A null image in the result means failure, and only
// then is there a message.
ImageRead readImage(QIODevice *device)
{
    QImageReader reader(device);
    // Applies the orientation stored in the file, so a photo taken sideways comes out upright.
    reader.setAutoTransform(true);
    reader.setAllocationLimit(pictureAllocationLimitMegabytes);
    if (!reader.canRead()) {
        return {{}, unreadable()};
    }
    const QSize declared = reader.size();
    if (isVector(reader.format())) {
        // A drawing has no pixels of its own: it is drawn at the stored side.
        if (!declared.isEmpty()) {
            reader.setScaledSize(declared.scaled(storedPictureSide, storedPictureSide, Qt::KeepAspectRatio));
        }
    } else if (declared.isValid() && qint64(declared.width()) * declared.height() > largestPicturePixels) {
        return {{}, tooLarge()};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        // The decoder stops at the allocation limit too; the reader cannot say which it was.
        return {{}, QCoreApplication::translate("ImageReading", "This image could not be read, or is too large to use.")};
    }
    return {image, {}};
}

ImageRead readImageData(const QByteArray &data)
{
    // QBuffer takes a pointer to a non-const array; the copy shares its bytes with the original,
    // as the buffer only reads.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readImage(&buffer);
}

ImageRead readImageFile(const QString &path)
{
    // Refuses folders and paths that do not exist with the same message as a file that is no
    // image.
    if (!QFileInfo(path).isFile()) {
        return {{}, unreadable()};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, QCoreApplication::translate("ImageReading", "This file could not be opened.")};
    }
    return readImage(&file);
}

std::optional<QByteArray> downscaledImageData(const QImage &image)
{
    if (image.isNull()) {
        return std::nullopt;
    }
    const QSizeF points = image.deviceIndependentSize();
    if (points.width() <= 0 || points.height() <= 0) {
        return std::nullopt;
    }
    const int largestPixelSide = std::max(image.width(), image.height());
    // The smaller of the two keeps a small picture from being enlarged. The target counts pixels
    // while the size above is in points, so 600 by 400 pixels at ratio 2 measures 300 by 200, and
    // a target of 600 gives scale 2 and the full 600 by 400 again.
    const int target = largestPixelSide > 0 ? std::min(storedPictureSide, largestPixelSide) : storedPictureSide;
    const double scale = target / std::max(points.width(), points.height());
    // A very thin strip could round to nothing: one point at scale 0.25 gives 0, and the lower
    // bound keeps it one pixel wide.
    const int width = std::max(1, int(std::lround(points.width() * scale)));
    const int height = std::max(1, int(std::lround(points.height() * scale)));

    QImage bitmap = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
    if (bitmap.isNull()) {
        return std::nullopt;
    }
    // The bitmap is measured in pixels from here on. A ratio of 2 left on it would make the
    // drawing below cover only a quarter of the opaque image.
    bitmap.setDevicePixelRatio(1);
    // See-through corners mark a picture whose transparency has to survive, so it is stored as
    // PNG.
    if (!cornersAreOpaque(bitmap)) {
        return encoded(bitmap, "png", -1);
    }
    // JPEG keeps no alpha; whatever is see-through inside sits on the frame's white.
    QImage opaque(bitmap.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, bitmap);
    // Painting has to be finished before the image is handed to the encoder.
    painter.end();
    return encoded(opaque, "jpeg", 85);
}

ImageChoice imageDataFromFile(const QString &path)
{
    const ImageRead read = readImageFile(path);
    if (read.image.isNull()) {
        return {std::nullopt, read.message};
    }
    std::optional<QByteArray> data = downscaledImageData(read.image);
    if (!data) {
        return {std::nullopt, QCoreApplication::translate("ImageReading", "This image could not be made ready for storing.")};
    }
    return {std::move(data), {}};
}

std::optional<QString> chooseImageFile(QWidget *parent, const QString &message)
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    }
    // On the heap: the parent (a sheet) may be closed and deleted while the dialog runs,
    // and takes the dialog with it.
    const QPointer<QFileDialog> dialog = new QFileDialog(parent, message);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(QCoreApplication::translate("ImageReading", "Images") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    dialog->setLabelText(QFileDialog::Accept, QCoreApplication::translate("ImageReading", "Use Image"));
    // The result is kept before the pointer is tested, because the dialog may be gone once exec
    // returns and must not be touched then.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog) {
        return std::nullopt;
    }
    // The selection is copied out while the dialog still exists; its deletion waits for the event
    // loop.
    const QStringList chosen = dialog->selectedFiles();
    dialog->deleteLater();
    if (!accepted || chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.constFirst();
}

ImageChoice chooseImage(QWidget *parent, const QString &message)
{
    const std::optional<QString> path = chooseImageFile(parent, message);
    if (!path) {
        return {};
    }
    return imageDataFromFile(*path);
}

} // namespace wl
