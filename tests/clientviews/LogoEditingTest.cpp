/*
 * Exercises the logo button and its editor in-process, with no file panel and no store. The
 * fixture hands both widgets two callbacks: a chooser that answers with whatever the test put in
 * "chosen", and a setter that records what would be stored. Pictures therefore flow from the
 * chooser or a drop into the editor, and reach "saved" only when the editor is confirmed or the
 * logo is removed. Gestures are called as methods, so the expected framings can be worked out
 * exactly.
 */
#include "PageShots.h"

#include "clientviews/LogoButton.h"
#include "clientviews/LogoEditor.h"
#include "pictures/ClientAvatar.h"
#include "pictures/ImageReading.h"
#include "pictures/Picture.h"

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// The default size is 2:1, which the expected starting zoom of 2 depends on. The result is
// dereferenced unchecked, so the image must be one that can be encoded.
QByteArray imageData(QColor fill, QSize size = {400, 200})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return *downscaledImageData(image);
}

// The count is needed because saving "no logo" and not saving at all both leave the two optionals
// empty.
struct Saved
{
    std::optional<QByteArray> logo;
    std::optional<Framing> framing;
    int calls = 0;
};

// The callbacks capture the fixture itself, so the widgets using them must not outlive it; here
// they are locals of the test bodies.
struct LogoEditing : ::testing::Test
{
    LogoSetter setter()
    {
        return [this](const std::optional<QByteArray> &logo, const std::optional<Framing> &framing) {
            saved.logo = logo;
            saved.framing = framing;
            ++saved.calls;
        };
    }
    LogoChooser chooser()
    {
        return [this](QWidget *, const QString &message) {
            askedWith = message;
            return chosen;
        };
    }

    Saved saved;
    // Empty means the panel was cancelled, which is the state each test starts in.
    std::optional<QByteArray> chosen;
    QString askedWith;
};

TEST_F(LogoEditing, ButtonWithoutLogoChoosesFirstAndCancelLeavesNothing)
{
    Client client;
    client.name = QStringLiteral("Acme");
    LogoButton button(client, setter(), chooser());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Add a logo: click, or drop an image here"));

    button.click(); // cancelled panel
    EXPECT_EQ(askedWith, QStringLiteral("Choose a logo for Acme"));
    EXPECT_EQ(button.editor(), nullptr);

    chosen = imageData(Qt::red);
    button.click();
    ASSERT_NE(button.editor(), nullptr);
    EXPECT_EQ(button.editor()->logo(), chosen);
    EXPECT_FALSE(button.editor()->framing());
    // An opaque 2:1 picture starts filling the circle.
    EXPECT_EQ(button.editor()->shownFraming().zoom, 2);
    button.editor()->reject();
    EXPECT_FALSE(button.incoming());
    EXPECT_EQ(saved.calls, 0);
}

TEST_F(LogoEditing, ContextMenuFollowsTheLogo)
{
    Client client;
    LogoButton bare(client, setter(), chooser());
    std::unique_ptr<QMenu> menu(bare.makeContextMenu());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Choose Logo…"));
    // The menu action opens the editor even though there is no picture yet, unlike a click, which
    // asks for one first.
    menu->actions().first()->trigger();
    ASSERT_NE(bare.editor(), nullptr);
    EXPECT_NE(bare.editor()->findChild<QWidget *>(QStringLiteral("noLogo")), nullptr);
    // isVisibleTo() tells whether the button would show if the editor did, so the answer does not
    // depend on the editor being on screen.
    EXPECT_FALSE(bare.editor()->findChild<QPushButton *>(QStringLiteral("removeLogo"))->isVisibleTo(bare.editor()));
    EXPECT_FALSE(bare.editor()->findChild<QPushButton *>(QStringLiteral("reset"))->isVisibleTo(bare.editor()));
    bare.editor()->saveAndClose();
    // Confirming an editor without a picture still calls the setter, with an empty logo.
    EXPECT_EQ(saved.calls, 1);
    EXPECT_FALSE(saved.logo);

    // A logo that no longer loads still counts as a logo; removing it asks nothing.
    client.logo = QByteArray("broken");
    LogoButton broken(client, setter(), chooser());
    EXPECT_EQ(broken.toolTip(), QStringLiteral("Move, zoom, change or remove the logo"));
    std::unique_ptr<QMenu> brokenMenu(broken.makeContextMenu());
    ASSERT_EQ(brokenMenu->actions().size(), 2);
    // The second action removes the logo at once: the setter gets neither logo nor framing, and
    // the count goes from 1 to 2.
    brokenMenu->actions().at(1)->trigger();
    EXPECT_EQ(saved.calls, 2);
    EXPECT_FALSE(saved.logo);
    EXPECT_FALSE(saved.framing);
}

TEST_F(LogoEditing, EditorGesturesResetAndDone)
{
    const QByteArray logo = imageData(Qt::blue);
    LogoEditor editor(QStringLiteral("Acme"), setter(), chooser(), logo, Framing {1.5, 0.2, 0.1}, 220);
    wl::test::savePageShot(editor, QStringLiteral("logo-editor"));
    auto *reset = editor.findChild<QPushButton *>(QStringLiteral("reset"));
    EXPECT_TRUE(reset->isEnabled());

    // Both calls belong to one drag and give the distance from its start, not from the previous
    // call. With 220 as the unit, x is 0.2 + 440 / 220 = 2.2 and y is 0.1 - 22 / 220 = 0. Adding
    // the calls up would give x = 3.2.
    editor.dragBy({220, 0});
    editor.dragBy({440, -22});
    EXPECT_EQ(editor.framing(), (Framing {1.5, 2.2, 0.0}));
    editor.endDrag();

    // 1.5 × 10 would be 15, so the zoom stops at its upper limit of 5. Ending the pinch makes 5
    // the base of the next one, hence 5 × 0.5 = 2.5; a factor of 0.01 then stops at the lower
    // limit of 0.3.
    editor.pinchBy(10);
    EXPECT_EQ(editor.framing()->zoom, 5);
    editor.endPinch();
    editor.pinchBy(0.5);
    EXPECT_EQ(editor.framing()->zoom, 2.5);
    editor.pinchBy(0.01);
    EXPECT_EQ(editor.framing()->zoom, 0.3);
    editor.endPinch();
    // The slider counts in hundredths of the zoom: 0.3 is shown as 30.
    EXPECT_EQ(editor.findChild<QSlider *>(QStringLiteral("zoom"))->value(), 30);

    // Reset drops the framing altogether instead of storing the default one, so the setter
    // receives the logo with an empty framing.
    reset->click();
    EXPECT_FALSE(editor.framing());
    EXPECT_FALSE(reset->isEnabled());
    editor.saveAndClose();
    EXPECT_EQ(saved.logo, logo);
    EXPECT_FALSE(saved.framing);
}

TEST_F(LogoEditing, ChosenImageStartsAtItsDefaultFraming)
{
    // The framing given here belongs to the old picture and must not carry over to the chosen one.
    LogoEditor editor(QStringLiteral("Acme"), setter(), chooser(), imageData(Qt::blue), Framing {3, 1, 1}, 220);
    QImage transparent(100, 100, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    chosen = *downscaledImageData(transparent);
    editor.chooseImage();
    EXPECT_EQ(editor.logo(), chosen);
    EXPECT_FALSE(editor.framing());
    // A transparent picture starts smaller than the circle, where an opaque one starts by filling
    // it.
    EXPECT_EQ(editor.shownFraming().zoom, 0.72);
}

TEST_F(LogoEditing, DropTakesTheFirstUsableImageFile)
{
    QTemporaryDir folder;
    // The name says PNG but the content is text, so the file can only be turned down by trying to
    // read it.
    const QString text = folder.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the text to disk before the drop reads the file.
    file.close();
    const QString picture = folder.filePath(QStringLiteral("logo.png"));
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(picture));

    Client client;
    client.logo = imageData(Qt::red);
    LogoButton button(client, setter(), chooser());
    // A web address and an unreadable file leave nothing usable: the drop is refused and no editor
    // opens.
    EXPECT_FALSE(button.dropURLs({QUrl(QStringLiteral("https://example.com/a.png")), QUrl::fromLocalFile(text)}));
    EXPECT_EQ(button.editor(), nullptr);
    // The unreadable file comes first and is passed over, not taken as the failure of the whole
    // drop.
    EXPECT_TRUE(button.dropURLs({QUrl::fromLocalFile(text), QUrl::fromLocalFile(picture)}));
    ASSERT_NE(button.editor(), nullptr);
    EXPECT_FALSE(button.editor()->framing());
    EXPECT_TRUE(loadPicture(button.editor()->logo()));
    EXPECT_NE(button.editor()->logo(), client.logo);
    // A drop only opens the editor on the new picture; the stored logo stays until the editor is
    // confirmed.
    EXPECT_EQ(saved.calls, 0);
}

} // namespace
