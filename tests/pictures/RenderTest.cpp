/*
 * Draws the picture widgets and saves them as two PNG files in the test home. The expectations
 * cover only that saving worked; whether the result looks right is left to the viewer. One small
 * photo is encoded once and then shown as a person, a client logo and a group icon.
 */
#include "TestSupport.h"

#include "pictures/Avatar.h"
#include "pictures/ClientAvatar.h"
#include "pictures/GroupIcon.h"
#include "pictures/GroupIconPicker.h"
#include "pictures/ImageReading.h"

#include "datastore/Store.h"
#include "platform/Clock.h"

#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace wl::test {

// Draws the picker and a row of avatars into the test home, for a look by eye.
TEST(PicturesRender, PickerAndAvatars)
{
    TestClock clock;
    QTemporaryDir folder;
    Store store(&clock, folder.filePath(QStringLiteral("data.json")));
    const QUuid group = store.addGroup(QStringLiteral("Films")).id;
    store.updateGroup(group, [](ProjectGroup &g) { g.symbol = QStringLiteral("film"); });
    // Nothing clicks the choose button here, so an empty choice will do for the chooser.
    GroupIconPicker picker(&store, group, nullptr, [](QWidget *, const QString &) { return ImageChoice {}; });
    // The widget is not shown, so it is given its proper size before grab draws it.
    picker.adjustSize();
    EXPECT_TRUE(picker.grab().save(QDir(testHome()).filePath(QStringLiteral("group-icon-picker.png"))));

    QImage photo(300, 200, QImage::Format_ARGB32);
    photo.fill(QColor(0x2E, 0x6F, 0x9E));
    {
        // The block ends the painter, so drawing is finished before the photo is read.
        QPainter painter(&photo);
        painter.fillRect(QRectF(0, 120, 300, 80), QColor(0xF2, 0xC1, 0x4E));
    }
    const QByteArray photoData = *downscaledImageData(photo);

    QWidget sheet;
    // The sheet owns this layout. Widgets in the inner rows get the sheet as parent once their row
    // is added, so they are all deleted with it.
    auto *rows = new QVBoxLayout(&sheet);
    auto *people = new QHBoxLayout;
    // A person's photo is passed as Base64 text, while clients and groups take the raw bytes.
    people->addWidget(new Avatar(QString::fromLatin1(photoData.toBase64()), QStringLiteral("Ana Bos"), 40));
    people->addWidget(new Avatar(std::nullopt, QStringLiteral("Ana Bos"), 40));
    // A blank name has no initials, so this one shows the person symbol.
    people->addWidget(new Avatar(std::nullopt, QStringLiteral("   "), 40));
    people->addWidget(new Avatar(std::nullopt, QStringLiteral("\u00DFtudio"), 64));
    rows->addLayout(people);
    auto *clients = new QHBoxLayout;
    // Colours are taken mod 8, so 0 to 7 shows each palette colour once.
    for (qint64 colour = 0; colour < 8; ++colour) {
        Client client;
        client.name = QStringLiteral("Acme Design %1").arg(colour);
        client.color = colour;
        clients->addWidget(new ClientAvatar(client, 36));
    }
    Client withLogo;
    withLogo.name = QStringLiteral("Bakery");
    // No framing is set, so the default applies: an opaque 300 by 200 photo gets zoom 1.5 and
    // fills the circle.
    withLogo.logo = photoData;
    clients->addWidget(new ClientAvatar(withLogo, 44));
    rows->addLayout(clients);
    auto *groups = new QHBoxLayout;
    for (const QString &symbol : {QStringLiteral("folder"), QStringLiteral("star"), QStringLiteral("cube")}) {
        ProjectGroup shown;
        shown.symbol = symbol;
        groups->addWidget(new GroupIcon(shown, 24, Qt::black));
    }
    ProjectGroup pictured;
    pictured.image = photoData;
    groups->addWidget(new GroupIcon(pictured, 24, Qt::black));
    rows->addLayout(groups);
    sheet.adjustSize();
    EXPECT_TRUE(sheet.grab().save(QDir(testHome()).filePath(QStringLiteral("avatars.png"))));
}

} // namespace wl::test
