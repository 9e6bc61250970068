#include "SampleImages.h"

#include "pictures/Avatar.h"
#include "pictures/ClientAvatar.h"
#include "pictures/FramedPicture.h"

#include "look/Palette.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace wl::test {

namespace {

// 200 by 100: a green quarter, a red half, a blue quarter.
QImage stripes()
{
    QImage image = filled(200, 100, Qt::red);
    QPainter painter(&image);
    painter.fillRect(0, 0, 50, 100, Qt::green);
    painter.fillRect(150, 0, 50, 100, Qt::blue);
    return image;
}

template<typename Paint>
QImage render(int size, Paint paint)
{
    QImage canvas(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the canvas is cleared first; the alpha 0 checks
    // outside the circle depend on it.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    paint(painter, QRectF(0, 0, size, size));
    return canvas;
}

} // namespace

TEST(Initials, FirstCharactersOfTheFirstTwoWordsUpperCased)
{
    struct Case
    {
        QString name;
        QString initials;
    };
    // Only spaces part words, so a tab and a newline leave one word and one letter. A character is
    // what a reader sees as one: e with its combining accent and the two halves of an emoji's
    // surrogate pair stay together. Upper-casing may lengthen the text, as ß becomes SS, and the
    // U+01C6 digraph becomes the full capital U+01C4, not the title-case U+01C5.
    const QList<Case> cases {
        {QStringLiteral("Acme Design Studio"), QStringLiteral("AD")},
        {QStringLiteral("acme"), QStringLiteral("A")},
        {QStringLiteral("jan de vries"), QStringLiteral("JD")},
        {QStringLiteral("   acme    corp  "), QStringLiteral("AC")},
        {QStringLiteral("tab\tseparated\nwords"), QStringLiteral("T")},
        {QStringLiteral("3D Works"), QStringLiteral("3W")},
        {QStringLiteral("\u00DFtudio eins"), QStringLiteral("SSE")},
        {QStringLiteral("\u01C6emal"), QStringLiteral("\u01C4")},
        {QStringLiteral("e\u0301cole pe\u0301"), QStringLiteral("E\u0301P")},
        {QStringLiteral("\U0001F3A8 studio"), QStringLiteral("\U0001F3A8S")},
        {QString(), QString()},
        {QStringLiteral("    "), QString()},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(initials(test.name), test.initials) << test.name.toStdString();
    }
    // A blank name gives an empty string from initials but a question mark from clientInitials, so
    // a client's circle has something to show.
    EXPECT_EQ(clientInitials(QStringLiteral("   ")), QStringLiteral("?"));
    EXPECT_EQ(clientInitials(QStringLiteral("acme corp")), QStringLiteral("AC"));
}

TEST(Avatar, ThePhotoCountsOnlyAsStrictBase64OfAnImage)
{
    const QString photo = QString::fromLatin1(encode(filled(4, 4, Qt::red)).toBase64());
    EXPECT_TRUE(Avatar::showsPhoto(photo));
    // A line break after the eighth character is enough to refuse the text; a lenient decoder
    // would skip it and still find the image.
    const QString broken = photo.left(8) + QLatin1Char('\n') + photo.mid(8);
    for (const std::optional<QString> &other :
         {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>(broken),
          std::optional<QString>(QStringLiteral("bm90IGFuIGltYWdl")), std::optional<QString>(photo + QStringLiteral("é"))}) {
        EXPECT_FALSE(Avatar::showsPhoto(other)) << other.value_or(QStringLiteral("(none)")).left(20).toStdString();
    }
}

TEST(Avatar, APhotoFillsTheCircleCentredWithoutStretching)
{
    const QString photo = QString::fromLatin1(encode(stripes()).toBase64());
    const QImage canvas = render(40, [&](QPainter &painter, const QRectF &frame) {
        Avatar::paint(painter, frame, photo, QStringLiteral("Ana"), QPalette());
    });
    // Filled to 80 by 40 and centred, only the red middle half shows.
    for (const int x : {3, 20, 36}) {
        // The 80 pixel wide picture starts at x = -20, so its red part, 50 to 150 of 200, lands on
        // 0 to 40 and covers the canvas. Stretched to 40 by 40 instead, red would span only 10 to
        // 30, and x = 3 would be green and x = 36 blue.
        EXPECT_EQ(canvas.pixelColor(x, 20), QColor(Qt::red)) << x;
    }
    EXPECT_EQ(canvas.pixelColor(0, 0).alpha(), 0);
}

TEST(Avatar, PlaceholderShowsInitialsOrThePersonSymbol)
{
    // The photo text is not Base64, so paint has to fall back to the placeholder rather than leave
    // the circle blank.
    const auto placeholder = [](const QString &name) {
        return render(40, [&](QPainter &painter, const QRectF &frame) {
            Avatar::paint(painter, frame, QStringLiteral("!!"), name, QPalette());
        });
    };
    const QImage letters = placeholder(QStringLiteral("Ana Bos"));
    const QImage person = placeholder(QStringLiteral("   "));
    const QImage other = placeholder(QStringLiteral("Cor Dam"));
    // The circle is the same for everyone; only the letters differ.
    EXPECT_EQ(letters.pixelColor(3, 20), person.pixelColor(3, 20));
    // Without this check two wholly transparent canvases would pass the comparison above.
    EXPECT_GT(letters.pixelColor(3, 20).alpha(), 0);
    EXPECT_NE(letters, other);
    EXPECT_NE(letters, person);
}

TEST(ClientAvatar, DefaultFramingFillsWithAPhotoAndLeavesAMarginAroundALogo)
{
    // The zoom is the longer side over the shorter, 400 / 200 = 2, in either orientation: just
    // enough for the fitted picture to cover the frame.
    EXPECT_EQ(defaultFraming(Picture {filled(400, 200, Qt::red), true}), (Framing {2, 0, 0}));
    EXPECT_EQ(defaultFraming(Picture {filled(200, 400, Qt::red), true}), (Framing {2, 0, 0}));
    EXPECT_EQ(defaultFraming(Picture {filled(400, 200, Qt::transparent), false}), (Framing {0.72, 0, 0}));
    // A null image has no sides to divide, and gets the margin zoom even though its flag says it
    // fills.
    EXPECT_EQ(defaultFraming(Picture {QImage(), true}), (Framing {0.72, 0, 0}));
}

TEST(ClientAvatar, ShowsTheLogoByItsFramingOrElseTheInitials)
{
    Client client;
    client.name = QStringLiteral("Acme");
    // The sign is dropped before the remainder: 11 mod 8 = 3. A remainder rounded towards minus
    // infinity would give 5, and the C++ operator on -11 gives -3, which is no palette index.
    client.color = -11;
    client.logo = QByteArray("not an image");
    ClientAvatar avatar(client, 36);
    EXPECT_FALSE(avatar.showsLogo());
    // Initials on the palette colour of |color| mod 8: never an empty circle.
    const QImage initials = render(36, [&](QPainter &painter, const QRectF &frame) {
        ClientAvatar::paint(painter, frame, client, QPalette());
    });
    // The point lies near the bottom of the circle, below the letters. Hue runs from 0 to 1, so
    // the tolerance is about 7 degrees.
    EXPECT_NEAR(initials.pixelColor(18, 33).hueF(), projectColour(3).hueF(), 0.02);
    EXPECT_EQ(initials.pixelColor(0, 0).alpha(), 0);

    // A photo-like logo without framing fills the circle; a stored framing is used as it is.
    client.logo = encode(stripes());
    avatar.setClient(client);
    EXPECT_TRUE(avatar.showsLogo());
    const QImage filledLogo = render(36, [&](QPainter &painter, const QRectF &frame) {
        ClientAvatar::paint(painter, frame, client, QPalette());
    });
    // The default zoom of 2 makes the logo 72 by 36, starting at x = -18. Pixel 4 is then 22 of 72
    // along, about 61 of the source's 200, which is red.
    EXPECT_EQ(filledLogo.pixelColor(4, 18).rgb(), QColor(Qt::red).rgb());
    client.logoFraming = Framing {1, 0, 0};
    const QImage fitted = render(36, [&](QPainter &painter, const QRectF &frame) {
        ClientAvatar::paint(painter, frame, client, QPalette());
    });
    // At zoom 1 the logo is 36 by 18 and covers y from 9 to 27. Pixel 4 is now about 22 of 200 in
    // the source, in the green stripe, while y = 4 lies above the logo and shows the white ground.
    EXPECT_EQ(fitted.pixelColor(4, 18).rgb(), QColor(Qt::green).rgb());
    EXPECT_EQ(fitted.pixelColor(18, 4).rgb(), QColor(Qt::white).rgb());
}

TEST(FramedPicture, FramingFitsThenZoomsAboutTheCentreThenShifts)
{
    const QRectF frame(0, 0, 100, 100);
    struct Case
    {
        Framing framing;
        QRectF placed;
    };
    // Shifts are fractions of the frame, not of the zoomed picture. In the last case the fitted
    // 100 by 50 shrinks to 50 by 25, centred at (25, 37.5), and -0.5 of the frame's 100 moves it
    // up by 50 to -12.5.
    const Case cases[] = {
        {{1, 0, 0}, {0, 25, 100, 50}},
        {{2, 0, 0}, {-50, 0, 200, 100}},
        {{2, 0.25, 0}, {-25, 0, 200, 100}},
        {{0.5, 0, -0.5}, {25, -12.5, 50, 25}},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(FramedPicture::placement(frame, QSizeF(400, 200), test.framing), test.placed) << test.framing.zoom;
    }
    // Clipped to the circle, on white.
    const Picture picture {filled(400, 200, Qt::red), true};
    const QImage canvas = render(100, [&](QPainter &painter, const QRectF &square) {
        FramedPicture::paint(painter, square, picture, {1, 0, 0}, Qt::gray);
    });
    EXPECT_EQ(canvas.pixelColor(50, 50).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(canvas.pixelColor(50, 10).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(canvas.pixelColor(2, 2).alpha(), 0);
}

} // namespace wl::test
