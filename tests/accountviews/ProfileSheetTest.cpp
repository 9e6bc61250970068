/*
 * Tests the profile sheet from the inside out: first the functions that place and cut a photo, on
 * plain numbers and painted images, then ProfilePhotoArea, then the whole ProfileSheet on an
 * Account with the service behind it. The photo chooser and the delay are passed in as functions,
 * so a test queues the images and runs the delayed action itself. A save is judged by the local
 * name and photo, the account's record and the number of requests the service counted. Signed-in
 * tests begin with signedInAs, whose own requests are the reason for taking counts before a save.
 */
#include "AccountFixture.h"

#include "accountviews/ProfileSheet.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace wl::test {
namespace {

using namespace profilephoto;

// Fills the image with the first colour, then paints the second over the right or the lower half.
// Taking width - width / 2 gives an odd pixel to the second half, so no strip is missed: a width
// of 5 splits into 2 and 3.
QImage halves(int width, int height, QColor first, QColor second, bool sideBySide)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(first);
    QPainter painter(&image);
    if (sideBySide) {
        painter.fillRect(width / 2, 0, width - width / 2, height, second);
    } else {
        painter.fillRect(0, height / 2, width, height - height / 2, second);
    }
    return image;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// JPEG does not keep colours exactly, so each channel may be off by up to 23.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

TEST(ProfilePhotoPlacing, EachShapeMovesOnlyWhereItOverhangsTheFrame)
{
    struct Case
    {
        const char *name;
        QSizeF size;
        double zoom;
        QPointF far; // where an offset of (±1000, ±1000) ends up
    };
    // The frame is 150 points square, and at zoom 1 the shorter side just fills it. {100, 400} is
    // scaled by 1.5 to 150 x 600, so it overhangs by 450 and may move 450 / 2 = 225 up or down but
    // not sideways. {800, 800} at zoom 2 is 300 x 300 and may move 75 each way.
    const Case cases[] = {
        {"landscape at zoom 1", {300, 150}, 1, {75, 0}},
        {"portrait at zoom 1", {100, 400}, 1, {0, 225}},
        {"square at zoom 1", {800, 800}, 1, {0, 0}},
        {"square at zoom 2", {800, 800}, 2, {75, 75}},
        {"square at zoom 4", {10, 10}, 4, {225, 225}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clampedOffset(c.size, c.zoom, {1000, 1000}), c.far);
        EXPECT_EQ(clampedOffset(c.size, c.zoom, {-1000, -1000}), -c.far);
    }
    EXPECT_EQ(displaySize({300, 150}, 1), QSizeF(300, 150));
    // The shorter side, 1500, is scaled by 0.1 to fill 150 points, and zoom 2 doubles the result:
    // 600 x 300.
    EXPECT_EQ(displaySize({3000, 1500}, 2), QSizeF(600, 300));
    // Under a point across, the image is scaled by 150 and no more.
    EXPECT_EQ(displaySize({0.5, 0.25}, 1), QSizeF(75, 37.5));
}

TEST(ProfilePhotoPlacing, TheCutIsWhatTheFrameShowsOnWhite)
{
    // ASSERT cannot be used in a lambda that returns a value, so missing bytes are reported and an
    // empty array takes their place.
    const auto decode = [](const std::optional<QByteArray> &bytes) {
        EXPECT_TRUE(bytes.has_value());
        QImage image;
        image.loadFromData(bytes.value_or(QByteArray()), "JPEG");
        EXPECT_EQ(image.size(), QSize(outputSide, outputSide));
        return image;
    };
    // A square at zoom 1 and no offset: the whole image.
    const QImage whole = decode(croppedPhoto(halves(400, 400, Qt::red, Qt::blue, false), 1, {}));
    // The sample points 20 and 236 keep clear of the border between the halves, where JPEG mixes
    // the two colours.
    EXPECT_TRUE(near(whole.pixelColor(128, 20), Qt::red));
    EXPECT_TRUE(near(whole.pixelColor(128, 236), Qt::blue));

    // A landscape pushed fully right shows its left half, fully left its right half.
    const QImage wide = halves(600, 300, Qt::red, Qt::blue, true);
    // The 600 x 300 image is shown at 300 x 150, so 75 is as far as it goes. The frame then shows
    // source columns 0 to 300, the red half, which is why the sample near the right edge is red
    // too.
    const QImage left = decode(croppedPhoto(wide, 1, {75, 0}));
    EXPECT_TRUE(near(left.pixelColor(20, 128), Qt::red));
    EXPECT_TRUE(near(left.pixelColor(236, 128), Qt::red));
    const QImage right = decode(croppedPhoto(wide, 1, {-75, 0}));
    EXPECT_TRUE(near(right.pixelColor(20, 128), Qt::blue));

    // A portrait moved down shows its top: the offset counts downward.
    const QImage tall = halves(300, 600, Qt::red, Qt::blue, false);
    EXPECT_TRUE(near(decode(croppedPhoto(tall, 1, {0, 75})).pixelColor(128, 236), Qt::red));
    // Zoomed in twice on the centre of a square: the four quadrants' inner quarters.
    QImage quarters(400, 400, QImage::Format_ARGB32);
    quarters.fill(Qt::green);
    // The painter is a temporary that ends with this statement, so painting is over before the
    // image is cut.
    QPainter(&quarters).fillRect(0, 0, 200, 200, Qt::red);
    // At zoom 2 the frame shows source pixels 100 to 300. With an output of 256 pixels, pixel 60
    // comes from 100 + 60 * 200 / 256, about 147, inside the red square; pixel 196 comes from
    // about 253, outside it.
    const QImage zoomed = decode(croppedPhoto(quarters, 2, {}));
    EXPECT_TRUE(near(zoomed.pixelColor(60, 60), Qt::red));
    EXPECT_TRUE(near(zoomed.pixelColor(196, 196), Qt::green));

    QImage clear(64, 64, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // JPEG has no transparency, so clear pixels need a colour to lie on, and that is white. A null
    // image gives no bytes at all.
    EXPECT_TRUE(near(decode(croppedPhoto(clear, 1, {})).pixelColor(128, 128), Qt::white));
    EXPECT_FALSE(croppedPhoto(QImage(), 1, {}));
}

// Adds to the account fixture the two functions the widgets take from outside: a chooser fed from
// queued, and a delay that only records what it was asked to do. Both capture this, so the widgets
// must not outlive the test object.
class ProfileSheetTest : public AccountTest
{
protected:
    // The chooser hands out the queued images, then cancels.
    PhotoChooser chooser()
    {
        return [this](QWidget *) -> std::optional<QImage> {
            // Counted before the queue is looked at, so a cancelled choice counts as well and
            // chosen tells whether a click reached the chooser.
            ++chosen;
            if (queued.isEmpty()) {
                return std::nullopt;
            }
            return queued.takeFirst();
        };
    }

    std::unique_ptr<ProfileSheet> sheet(Account *account)
    {
        return std::make_unique<ProfileSheet>(account, &settings, nullptr, chooser(),
                                              [this](int milliseconds, QObject *, std::function<void()> action) {
                                                  // Nothing runs here. A test looks at pause and calls
                                                  // later itself, so it does not have to wait.
                                                  pause = milliseconds;
                                                  later = std::move(action);
                                              });
    }

    // A missing label and a hidden one give the same marker, which cannot be mistaken for an empty
    // text. isVisibleTo asks whether the label would show if the widget did, so the sheet need not
    // be on screen.
    static QString text(const QWidget &widget, const QString &name)
    {
        const QLabel *label = widget.findChild<QLabel *>(name);
        return label && label->isVisibleTo(&widget) ? label->text() : QStringLiteral("<none>");
    }

    // A signed-in account whose name and photo are as given.
    std::unique_ptr<Account> signedInAs(const QString &name, const std::optional<QByteArray> &photo)
    {
        signedIn();
        auto account = refreshedAccount();
        // The start may push a local name or photo of its own. That has to be over first, or it
        // could mix with the values set below.
        EXPECT_TRUE(settled(*account));
        bool done = false;
        // Only the end of the request is awaited, not its success, since one test passes a blank
        // name.
        account->rename(name, [&](bool) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        done = false;
        account->setPhoto(photo, [&](bool) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return account;
    }

    QList<QImage> queued;
    int chosen = 0;
    int pause = 0;
    std::function<void()> later;
};

TEST_F(ProfileSheetTest, PickingZoomingAndDraggingKeepTheFrameCovered)
{
    auto account = makeAccount();
    ProfilePhotoArea area(account.get(), chooser());
    EXPECT_EQ(area.cameraSymbol(), "plus");
    EXPECT_EQ(area.circleToolTip(), "Add a photo");
    EXPECT_FALSE(area.zoomSlider()->isVisibleTo(&area));
    EXPECT_FALSE(area.removeButton()->isVisibleTo(&area));

    // A click inside the circle chooses while nothing is picked; a cancelled panel changes nothing.
    QTest::mouseClick(area.circle(), Qt::LeftButton, {}, QPoint(75, 75));
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(area.picked());
    // The square's corner lies outside the circle.
    QTest::mouseClick(area.circle(), Qt::LeftButton, {}, QPoint(3, 3));
    // (3, 3) is about 102 points from the centre at (75, 75), beyond the radius of 75, so the
    // count stays at 1.
    EXPECT_EQ(chosen, 1);

    // A landscape of this shape is shown at 300 x 150, so at zoom 1 it can move 75 points sideways
    // and not at all up or down.
    queued = {QImage(1200, 600, QImage::Format_RGB32)};
    area.cameraButton()->click();
    ASSERT_TRUE(area.picked());
    EXPECT_EQ(area.cameraSymbol(), "camera.fill");
    EXPECT_EQ(area.cameraToolTip(), "Choose another photo");
    EXPECT_TRUE(area.zoomSlider()->isVisibleTo(&area));
    EXPECT_EQ(text(area, "dragHint"), "Drag the photo to place it");

    // A real drag past 10 points, sideways and down: only the sideways part moves a landscape.
    QTest::mousePress(area.circle(), Qt::LeftButton, {}, QPoint(75, 75));
    // The move events are built by hand so that they carry the held left button. This one is 5
    // across and 3 down from the press, about 6 points, which is short of the threshold.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 78), area.circle()->mapToGlobal(QPointF(80, 78)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(area.circle(), &move);
    EXPECT_EQ(area.offset(), QPointF()) << "under the threshold";
    // From (75, 75) to (135, 95) is a move of (60, 20). The 60 counts in full, without taking off
    // the threshold, and the 20 is lost because a landscape has no room up or down.
    QMouseEvent further(QEvent::MouseMove, QPointF(135, 95), area.circle()->mapToGlobal(QPointF(135, 95)), Qt::NoButton,
                        Qt::LeftButton, {});
    QCoreApplication::sendEvent(area.circle(), &further);
    QTest::mouseRelease(area.circle(), Qt::LeftButton, {}, QPoint(135, 95));
    EXPECT_EQ(area.offset(), QPointF(60, 0));
    EXPECT_EQ(area.dragStart(), QPointF(60, 0));
    EXPECT_EQ(chosen, 2) << "the release after a drag is no click";

    // Zooming in and dragging far, then zooming out: the offset comes back, dragStart stays.
    area.zoomSlider()->setValue(3000);
    // The slider counts in thousandths, so 3000 is a zoom of 3.
    EXPECT_DOUBLE_EQ(area.zoom(), 3);
    // At zoom 3 the image is 900 x 450, which leaves (900 - 150) / 2 = 375 sideways and (450 -
    // 150) / 2 = 150 up and down. The drag starts from (60, 0), so it asks for (360, 300) and gets
    // (360, 150).
    area.dragBy({300, 300});
    area.endDrag();
    EXPECT_EQ(area.offset(), QPointF(360, 150));
    area.setZoom(1);
    EXPECT_EQ(area.offset(), QPointF(75, 0));
    EXPECT_EQ(area.dragStart(), QPointF(360, 150));
    // The drag is added to the old dragStart: 360 - 10 = 350, still far over the limit of 75, so
    // the photo does not move.
    area.dragBy({-10, 0});
    EXPECT_EQ(area.offset(), QPointF(75, 0)) << "from dragStart plus the translation, clamped";

    // While a photo is picked a click on the circle does nothing; the camera button still chooses.
    QTest::mouseClick(area.circle(), Qt::LeftButton, {}, QPoint(75, 75));
    EXPECT_EQ(chosen, 2);
    area.cameraButton()->click();
    EXPECT_EQ(chosen, 3);
    EXPECT_TRUE(area.picked()) << "an unreadable or cancelled choice keeps the picked photo";
    EXPECT_EQ(area.offset(), QPointF(75, 0));

    queued = {QImage(400, 400, QImage::Format_RGB32)};
    // A new photo resets offset, dragStart and zoom together. A dragStart left at (360, 150) would
    // otherwise throw off the first drag of the new photo.
    area.cameraButton()->click();
    EXPECT_EQ(area.picked()->size(), QSize(400, 400));
    EXPECT_EQ(area.offset(), QPointF());
    EXPECT_EQ(area.dragStart(), QPointF());
    EXPECT_DOUBLE_EQ(area.zoom(), 1);
}

TEST_F(ProfileSheetTest, CurrentPhotoIsTheAccountsThenTheLocalOneUntilRemoved)
{
    // The sizes differ, 40 against 30, so a check on the size tells which of the two photos is
    // shown.
    const QByteArray red = pngOf(halves(40, 40, Qt::red, Qt::red, true));
    const QByteArray blue = pngOf(halves(30, 30, Qt::blue, Qt::blue, true));
    auto account = makeAccount();
    account->setLocalPhoto(blue);
    ProfilePhotoArea area(account.get(), chooser());
    ASSERT_TRUE(area.currentPhoto());
    EXPECT_EQ(area.currentPhoto()->size(), QSize(30, 30));
    EXPECT_TRUE(area.removeButton()->isVisibleTo(&area));
    EXPECT_EQ(area.circleToolTip(), "Change the photo");

    AccountInfo info;
    info.id = QStringLiteral("a1");
    info.photo = QString::fromLatin1(red.toBase64());
    account->setInfo(info);
    EXPECT_EQ(area.currentPhoto()->size(), QSize(40, 40)) << "the account's photo wins";

    // A photo text that does not decode gives no photo and offers no removal.
    info.photo = QStringLiteral("not base64!");
    account->setInfo(info);
    // The local photo is still set here and yet is not shown: it fills in for an account without a
    // photo, not for one whose photo cannot be read.
    EXPECT_FALSE(area.currentPhoto());
    EXPECT_FALSE(area.removeButton()->isVisibleTo(&area));

    // Without an account the local photo is current again, so there is something to remove.
    account->setInfo(std::nullopt);
    area.removeButton()->click();
    EXPECT_TRUE(area.removePhoto());
    EXPECT_FALSE(area.currentPhoto());
    EXPECT_EQ(area.cameraSymbol(), "plus");
    EXPECT_EQ(area.cameraToolTip(), "Add a photo");
    queued = {QImage(10, 10, QImage::Format_RGB32)};
    area.choosePhoto();
    // The removal is a mark the area keeps, and picking a photo takes it back.
    EXPECT_FALSE(area.removePhoto());
}

TEST_F(ProfileSheetTest, SignedOutSaveStaysOnThisComputer)
{
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Ann"));
    auto shown = sheet(account.get());
    EXPECT_EQ(shown->nameField()->text(), "Ann");
    EXPECT_EQ(text(*shown, "lead"), "Your name and photo stay on this computer.");
    ASSERT_TRUE(shown->signInButton());
    EXPECT_EQ(text(*shown, "message"), "<none>");

    shown->nameField()->setText(QStringLiteral("  \t "));
    // A name of blanks and tabs alone counts as empty and cannot be saved.
    EXPECT_FALSE(shown->saveButton()->isEnabled());
    shown->nameField()->setText(QStringLiteral("  Ann Vos "));
    EXPECT_TRUE(shown->saveButton()->isEnabled());
    queued = {QImage(300, 300, QImage::Format_RGB32)};
    shown->photoArea()->choosePhoto();
    QSignalSpy finished(shown.get(), &QDialog::finished);
    shown->show();
    QTest::keyClick(shown->nameField(), Qt::Key_Return);
    // The sheet is finished within the key press itself, since a save while signed out waits for
    // no answer.
    EXPECT_EQ(finished.count(), 1) << "Return saves";
    EXPECT_EQ(shown->result(), QDialog::Accepted);
    EXPECT_EQ(settings.stringValue(QStringLiteral("userName")), "Ann Vos");
    ASSERT_TRUE(account->localPhoto());
    QImage stored;
    ASSERT_TRUE(stored.loadFromData(*account->localPhoto(), "JPEG"));
    // What is stored is the cut of the frame, 256 x 256, not the 300 x 300 image that was picked.
    EXPECT_EQ(stored.size(), QSize(256, 256));
    EXPECT_TRUE(QFile::exists(account->photoFilePath()));
    EXPECT_EQ(requests("rename") + requests("photo"), 0);

    // Removing the photo deletes the file; nothing is sent either.
    auto again = sheet(account.get());
    again->photoArea()->remove();
    again->save();
    EXPECT_FALSE(account->localPhoto());
    EXPECT_FALSE(QFile::exists(account->photoFilePath()));
    EXPECT_EQ(requests("photo"), 0);
}

TEST_F(ProfileSheetTest, AStoredKeyWithoutTheAccountShowsNeitherEmailNorSignIn)
{
    auto account = makeAccount();
    // A session without account info is what a start with a stored key has until its first refresh
    // is answered. Offering to sign in would be wrong then, and there is no email to show yet.
    account->setHasSession(true);
    auto shown = sheet(account.get());
    EXPECT_FALSE(shown->signInButton());
    EXPECT_EQ(text(*shown, "email"), "<none>");
    EXPECT_EQ(text(*shown, "lead"), "Your name and photo stay on this computer.");
}

TEST_F(ProfileSheetTest, SignInClosesTheSheetAndOpensSignInAfterAPause)
{
    auto account = makeAccount();
    auto shown = sheet(account.get());
    ASSERT_TRUE(shown->signInButton());
    shown->signInButton()->click();
    EXPECT_EQ(shown->result(), QDialog::Rejected);
    EXPECT_FALSE(account->showSignIn());
    EXPECT_EQ(pause, 400);
    // The sheet is destroyed before the delayed action runs, so that action has to work through
    // the account and must not touch the sheet.
    shown.reset();
    ASSERT_TRUE(later);
    later();
    EXPECT_TRUE(account->showSignIn());
}

TEST_F(ProfileSheetTest, SignedInSaveRenamesAndSendsThePhoto)
{
    auto account = signedInAs(QStringLiteral("   "), std::nullopt);
    // setInfo replaces the whole record, so the current one is copied and only its teams are
    // changed. The two roles differ in case alone: "owner" is shown as Owner, while "Owner" is not
    // recognised and is shown as Member.
    account->setInfo([&] {
        AccountInfo info = *account->info();
        info.teams = {{QStringLiteral("t1"), QStringLiteral("North"), QStringLiteral("owner")},
                      {QStringLiteral("t2"), QStringLiteral("South"), QStringLiteral("Owner")}};
        return info;
    }());
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Local Ann"));
    auto shown = sheet(account.get());
    EXPECT_EQ(shown->nameField()->text(), "Local Ann") << "a blank account name gives way to the local one";
    EXPECT_EQ(text(*shown, "lead"), "Your teams see your name and photo. Nothing else about you.");
    EXPECT_EQ(text(*shown, "email"), "ann@example.org");
    EXPECT_FALSE(shown->signInButton());
    for (const auto &[team, word] : {std::pair {"team:t1", "Owner"}, std::pair {"team:t2", "Member"}}) {
        const QWidget *row = shown->findChild<QWidget *>(QLatin1String(team));
        ASSERT_TRUE(row) << team;
        EXPECT_EQ(row->findChild<QLabel *>(QStringLiteral("role"))->text(), word);
    }

    shown->nameField()->setText(QStringLiteral(" Ann Vos "));
    queued = {QImage(200, 100, QImage::Format_RGB32)};
    shown->photoArea()->choosePhoto();
    QSignalSpy finished(shown.get(), &QDialog::finished);
    // signedInAs has already sent a rename, so the test compares with the count at this point, not
    // with 0.
    const int renames = requests("rename");
    shown->save();
    // These checks run before the event loop turns again: while the request is under way the sheet
    // stays open, with Save disabled and the progress bar showing.
    EXPECT_TRUE(account->busy());
    EXPECT_FALSE(shown->saveButton()->isEnabled());
    EXPECT_TRUE(shown->findChild<QProgressBar *>()->isVisibleTo(shown.get()));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(account->info()->name, "Ann Vos");
    ASSERT_TRUE(account->info()->photo);
    // The account and this computer end up with the same bytes, once as base64 text and once raw.
    EXPECT_EQ(QByteArray::fromBase64(account->info()->photo->toLatin1()), account->localPhoto().value_or(""));
    EXPECT_EQ(requests("rename"), renames + 1);

    // Nothing changed and the account has a photo: nothing is sent.
    const int before = requests("rename") + requests("photo");
    auto unchanged = sheet(account.get());
    EXPECT_EQ(unchanged->nameField()->text(), "Ann Vos");
    unchanged->save();
    EXPECT_EQ(unchanged->result(), QDialog::Accepted);
    // The sheet closes at once when nothing has changed. Waiting for quiet lets a stray request
    // arrive before the count is compared.
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(requests("rename") + requests("photo"), before);
}

TEST_F(ProfileSheetTest, APhotoSetWhileSignedOutReachesTheAccount)
{
    auto account = signedInAs(QStringLiteral("Ann"), std::nullopt);
    const QByteArray local = pngOf(halves(20, 20, Qt::red, Qt::red, true));
    // Nothing is picked in the sheet below. A local photo and an account without one are enough
    // for a save to send it, and the bytes go as they are, still PNG and 20 x 20, without being
    // cut again.
    account->setLocalPhoto(local);
    auto shown = sheet(account.get());
    const int photos = requests("photo");
    shown->save();
    ASSERT_TRUE(waitUntil([&] { return shown->result() == QDialog::Accepted; }));
    EXPECT_EQ(requests("photo"), photos + 1);
    EXPECT_EQ(account->info()->photo, QString::fromLatin1(local.toBase64()));

    // Removing it removes it from the account too.
    auto removing = sheet(account.get());
    removing->photoArea()->remove();
    removing->save();
    ASSERT_TRUE(waitUntil([&] { return removing->result() == QDialog::Accepted; }));
    EXPECT_FALSE(account->info()->photo);
    EXPECT_FALSE(account->localPhoto());
}

TEST_F(ProfileSheetTest, AFailedRequestKeepsTheSheetOpenWithTheMessage)
{
    auto account = signedInAs(QStringLiteral("Ann"), std::nullopt);
    auto shown = sheet(account.get());
    shown->nameField()->setText(QStringLiteral("Ann Vos"));
    service.setMaintenance(true);
    QSignalSpy finished(shown.get(), &QDialog::finished);
    shown->save();
    // Waits for the failed request to end; finished must still be at 0 then, since a sheet that
    // closed would take the message with it.
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(text(*shown, "message"), "Couldn't save your name. Try again in a moment.");
    EXPECT_EQ(settings.stringValue(QStringLiteral("userName")), "Ann Vos") << "the name is kept before the request";
    EXPECT_TRUE(shown->saveButton()->isEnabled());

    service.setMaintenance(false);
    // The local name already reads Ann Vos here while the account still has Ann. Saving again
    // without any edit has to finish the job and clear the message.
    shown->save();
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_FALSE(account->message());
}

TEST_F(ProfileSheetTest, AnInvitationWaitingForANameIsDroppedOrSentAgain)
{
    auto account = signedInAs(QStringLiteral("Ann"), std::nullopt);
    account->setPendingInvite(QStringLiteral("tok-1"));
    auto cancelled = sheet(account.get());
    // Leaving the sheet with Escape drops the invitation, so it cannot be taken up later by a save
    // that has nothing to do with it.
    QTest::keyClick(cancelled.get(), Qt::Key_Escape);
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
    EXPECT_FALSE(account->pendingInvite());

    account->setPendingInvite(QStringLiteral("tok-2"));
    const int joins = service.logCount(QStringLiteral("POST /api/team join"));
    auto saved = sheet(account.get());
    // The name and photo are unchanged, so the sheet is accepted at once, while the join reaches
    // the service a little later and has to be waited for. The test checks that one join was sent,
    // not how it was answered.
    saved->save();
    EXPECT_EQ(saved->result(), QDialog::Accepted);
    ASSERT_TRUE(waitUntil([&] { return service.logCount(QStringLiteral("POST /api/team join")) == joins + 1; }));
}

} // namespace
} // namespace wl::test
