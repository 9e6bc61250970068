#include "look/Symbols.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace wl;

namespace {

const QStringList &panelSymbols()
{
    static const QStringList names {
        QStringLiteral("phone.fill"),   QStringLiteral("video.fill"),
        QStringLiteral("car.fill"),     QStringLiteral("envelope"),
        QStringLiteral("iphone"),       QStringLiteral("doc.text"),
        QStringLiteral("checkmark.circle.fill"), QStringLiteral("chevron.left"),
        QStringLiteral("return"),       QStringLiteral("checkmark"),
        QStringLiteral("envelope.fill"), QStringLiteral("person.2.fill"),
        QStringLiteral("pencil.and.list.clipboard"), QStringLiteral("calendar"),
        QStringLiteral("pencil"),       QStringLiteral("plus.circle"),
        QStringLiteral("magnifyingglass"), QStringLiteral("xmark.circle.fill"),
        QStringLiteral("line.3.horizontal.decrease.circle"),
        QStringLiteral("line.3.horizontal.decrease.circle.fill"),
        QStringLiteral("chevron.up.chevron.down"), QStringLiteral("arrow.right"),
        QStringLiteral("person.badge.plus"), QStringLiteral("person.crop.circle.badge.plus"),
        QStringLiteral("camera.fill"), QStringLiteral("minus.magnifyingglass"),
        QStringLiteral("plus.magnifyingglass"),
    };
    return names;
}

} // namespace

TEST(Symbols, EachDrawsInTheGivenColourAlone)
{
    // A detail drawn in a fixed colour (white cut-outs, say) would show as a
    // wrong-coloured blot on a tinted card, so every painted pixel must carry
    // the asked colour and only its coverage may vary.
    const QColor colour(0x20, 0x80, 0xC0);
    for (const QString &name : panelSymbols()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(hasSymbol(name));
        const QImage image = symbolIcon(name, colour).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() < 200) {
                    continue;
                }
                ++painted;
                EXPECT_LE(std::abs(pixel.red() - colour.red()), 8);
                EXPECT_LE(std::abs(pixel.green() - colour.green()), 8);
                EXPECT_LE(std::abs(pixel.blue() - colour.blue()), 8);
            }
        }
        EXPECT_GT(painted, 20);
    }
}

TEST(Symbols, FilledDrawingsKeepTheirCutOutsClear)
{
    // The check inside the filled circle and the lamps of the car are holes,
    // so the card behind shows through them.
    const struct {
        const char *name;
        QPoint hole; // in a 32 by 32 picture
    } cases[] = {
        {"checkmark.circle.fill", QPoint(14, 20)},
        {"car.fill", QPoint(8, 18)},
        {"xmark.circle.fill", QPoint(16, 16)},
        {"line.3.horizontal.decrease.circle.fill", QPoint(16, 11)},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        const QImage image = symbolIcon(QString::fromLatin1(entry.name), Qt::black).pixmap(32, 32).toImage();
        EXPECT_LT(image.pixelColor(entry.hole).alpha(), 60);
    }
}

TEST(Symbols, UnknownNameGivesNoIcon)
{
    EXPECT_FALSE(hasSymbol(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(symbolIcon(QStringLiteral("no.such.symbol"), Qt::black).isNull());
}

TEST(SymbolsPicture, DrawsTheSheet)
{
    // Not a check: leaves a sheet of the symbols for a person to look at.
    const int cell = 40;
    QImage sheet(cell * panelSymbols().size(), cell * 2, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.fillRect(0, cell, sheet.width(), cell, QColor(0x2B, 0x5C, 0xB8));
    for (int i = 0; i < panelSymbols().size(); ++i) {
        painter.drawPixmap(i * cell + 4, 4, symbolIcon(panelSymbols().at(i), Qt::black).pixmap(32, 32));
        painter.drawPixmap(i * cell + 4, cell + 4, symbolIcon(panelSymbols().at(i), Qt::white).pixmap(32, 32));
    }
    painter.end();
    const QString folder = qEnvironmentVariable("WORKLARK_PICTURES", QDir::tempPath());
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("/symbols.png")));
}
