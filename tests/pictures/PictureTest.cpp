/*
 * Checks the way of an image from raw bytes or a file to a decoded picture, and back to the small
 * data that gets stored. Sizes and formats of stored data are read with QImageReader,
 * independently of the code under test. Hand-built PNG files claim huge sizes in a few bytes, to
 * show that the refusal rests on the header. The cache test depends on its order, since it asks
 * what the cache holds before and after a load.
 */
#include "SampleImages.h"

#include "pictures/ImageReading.h"
#include "pictures/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace wl::test {

namespace {

// The checksum that PNG chunks carry, worked out bit by bit without a table. No bytes at all give
// 0, the complement of the starting value.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        // char may be signed: without the cast a byte such as 0x89 would widen to 0xffffff89 and
        // disturb the upper bits.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction makes a mask without a branch: a low bit of 1 gives 0xffffffff and
            // lets the polynomial through, 0 gives 0 and leaves only the shift.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Lays out length, type, body and checksum. The length counts the body alone, while the checksum
// covers type and body, so an empty body still makes 12 bytes: 4 of length 0, 4 of type, 4 of
// checksum.
QByteArray chunk(const char *type, const QByteArray &body)
{
    QByteArray typed = QByteArray(type) + body;
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), out.data());
    out += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(typed), crc.data());
    return out + crc;
}

// A well-formed PNG that claims a size of its own choosing; its pixels would
// take gigabytes, its file a few dozen bytes.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // Width takes bytes 0 to 3 and height 4 to 7, both big-endian; the three bytes after the
    // colour type stay zero.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 6;  // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray::fromHex("789c030000000001"))
        + chunk("IEND", {});
}

QSize storedSize(const QByteArray &data)
{
    // QBuffer wants a pointer to an array it may change, which a const reference cannot give; the
    // copy must outlive the reader.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QByteArray storedFormat(const QByteArray &data)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The reader has no file name to go by, so the format comes from the bytes themselves.
    return QImageReader(&buffer).format();
}

} // namespace

TEST(LoadPicture, DecodesOnceAndNeverRemembersWhatIsNoImage)
{
    EXPECT_FALSE(loadPicture(std::nullopt));
    EXPECT_FALSE(loadPicture(QByteArray()));

    const QByteArray junk("not an image at all");
    EXPECT_FALSE(loadPicture(junk));
    EXPECT_FALSE(pictureCacheHolds(junk));

    // Blue but with alpha 0, so the corners are see-through and the picture must not count as one
    // that fills its shape.
    const QByteArray logo = encode(filled(4, 2, QColor(0, 0, 255, 0)));
    EXPECT_FALSE(pictureCacheHolds(logo));
    const std::optional<Picture> picture = loadPicture(logo);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image.size(), QSize(4, 2));
    EXPECT_FALSE(picture->fillsShape);
    EXPECT_TRUE(pictureCacheHolds(logo));
    // The cached entry is shared, not decoded again.
    EXPECT_EQ(loadPicture(logo)->image.cacheKey(), picture->image.cacheKey());

    // JPEG has no alpha channel, so its corners are opaque.
    EXPECT_TRUE(loadPicture(encode(filled(3, 3, Qt::red), "jpeg"))->fillsShape);
}

TEST(LoadPicture, CornersCountAsOpaqueAboveNinetyFivePercent)
{
    struct Case
    {
        const char *name;
        QImage image;
        bool opaque;
    };
    QImage oneCorner = filled(5, 4, Qt::black);
    oneCorner.setPixelColor(4, 3, QColor(0, 0, 0, 242));
    QImage middleOnly = filled(5, 4, Qt::black);
    middleOnly.setPixelColor(2, 2, Qt::transparent);
    // 95 percent of 255 is 242.25, so 242 falls short and 243 passes. Each of the four corners
    // must pass, and (4, 3) is the last pixel of a 5 by 4 image, which swapped sides would miss.
    // The middle is ignored, and an image without pixels has no opaque corners.
    const Case cases[] = {
        {"alpha 242 everywhere", filled(5, 4, QColor(0, 0, 0, 242)), false},
        {"alpha 243 everywhere", filled(5, 4, QColor(0, 0, 0, 243)), true},
        {"one corner at 242", oneCorner, false},
        {"see-through middle", middleOnly, true},
        {"one pixel", filled(1, 1, Qt::green), true},
        {"one see-through pixel", filled(1, 1, Qt::transparent), false},
        {"no pixels", QImage(), false},
        {"no alpha channel", QImage(2, 2, QImage::Format_RGB32), true},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(cornersAreOpaque(test.image), test.opaque) << test.name;
    }
}

TEST(DownscaledImageData, LongerSideAtMostFiveHundredTwelvePixelsNeverEnlarged)
{
    QImage retina = filled(2000, 1000, Qt::darkGreen);
    retina.setDevicePixelRatio(2);  // 1000 by 500 points
    QImage clearCorners = filled(800, 800, Qt::white);
    // One clear corner is enough to have the image stored as PNG, since JPEG would lose the
    // transparency.
    clearCorners.setPixelColor(0, 0, Qt::transparent);
    struct Case
    {
        const char *name;
        QImage image;
        QSize size;
        QByteArray format;
    };
    // The other side follows in proportion: 3000 * 512 / 4000 = 384. For 2000 by 1 that gives
    // 0.256, which is held at 1 so the image does not vanish. The device pixel ratio does not
    // count, as 2000 by 1000 real pixels become 512 by 256.
    const Case cases[] = {
        {"photo", filled(4000, 3000, Qt::darkBlue), {512, 384}, "jpeg"},
        {"logo with see-through corners", clearCorners, {512, 512}, "png"},
        {"small image", filled(200, 100, Qt::red), {200, 100}, "jpeg"},
        {"two pixels a point", retina, {512, 256}, "jpeg"},
        {"very thin", filled(2000, 1, Qt::red), {512, 1}, "jpeg"},
        {"tall", filled(300, 1200, Qt::red), {128, 512}, "jpeg"},
    };
    for (const Case &test : cases) {
        const std::optional<QByteArray> data = downscaledImageData(test.image);
        // Stops the test here, because the next lines dereference the value.
        ASSERT_TRUE(data) << test.name;
        EXPECT_EQ(storedSize(*data), test.size) << test.name;
        EXPECT_EQ(storedFormat(*data), test.format) << test.name;
    }
    EXPECT_FALSE(downscaledImageData(QImage()));
}

TEST(ImageReading, ADrawingIsReadAtTheStoredSide)
{
    const QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                         "<rect width='40' height='20' fill='red'/></svg>");
    const ImageRead read = readImageData(svg);
    ASSERT_FALSE(read.image.isNull()) << read.message.toStdString();
    // A drawing has no pixels of its own, so 40 by 20 is drawn larger, at 512 by 256, whereas a
    // small pixel image keeps its size. Storing it afterwards changes nothing more.
    EXPECT_EQ(read.image.size(), QSize(512, 256));
    EXPECT_EQ(storedSize(*downscaledImageData(read.image)), QSize(512, 256));
}

TEST(ImageReading, AnImageThatClaimsTooManyPixelsIsRefusedBeforeDecoding)
{
    const QTemporaryDir folder;
    struct Case
    {
        const char *name;
        QByteArray data;
    };
    // The first claims 900,000,000 pixels, and the last 8001 * 8000 = 64,008,000. The middle one
    // has the greatest width a signed 32-bit number holds, in a single row, so a check of the
    // height alone would let it pass.
    const Case cases[] = {
        {"30,000 by 30,000", pngClaiming(30000, 30000)},
        {"one row of four billion", pngClaiming(0x7fffffff, 1)},
        {"just over the limit", pngClaiming(8001, 8000)},
    };
    for (const Case &test : cases) {
        const ImageRead read = readImageData(test.data);
        EXPECT_TRUE(read.image.isNull()) << test.name;
        EXPECT_TRUE(read.message.contains(QStringLiteral("too large"))) << test.name;
        // The same bytes must be refused on each way in: read from memory, loaded for display, and
        // below as a chosen file.
        EXPECT_FALSE(loadPicture(test.data)) << test.name;

        const QString path = folder.filePath(QStringLiteral("large.png"));
        QFile file(path);
        // The cases share one path; opening for writing empties the file, so nothing of the
        // previous case remains.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test.data);
        file.close();
        const ImageChoice choice = imageDataFromFile(path);
        EXPECT_FALSE(choice.data) << test.name;
        EXPECT_FALSE(choice.message.isEmpty()) << test.name;
    }
}

TEST(ImageReading, AChosenFileIsStoredDownscaledOrRefusedWithAMessage)
{
    const QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(filled(1600, 1200, Qt::darkCyan).save(photo));
    const ImageChoice chosen = imageDataFromFile(photo);
    ASSERT_TRUE(chosen.data);
    EXPECT_TRUE(chosen.message.isEmpty());
    EXPECT_EQ(storedSize(*chosen.data), QSize(512, 384));

    const QString text = folder.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just words");
    file.close();
    // Words under a .png name, a folder, and a path that does not exist. Each needs a message,
    // because a choice with neither data nor message is what the picker test uses for a cancelled
    // one.
    for (const QString &path : {text, folder.path(), folder.filePath(QStringLiteral("missing.png"))}) {
        const ImageChoice refused = imageDataFromFile(path);
        EXPECT_FALSE(refused.data) << path.toStdString();
        EXPECT_FALSE(refused.message.isEmpty()) << path.toStdString();
    }
}

} // namespace wl::test
