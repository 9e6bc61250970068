/*
 * Draws the account views with sample data and saves them as PNG files for a person to look at;
 * the checks cover whether the steps and the saving succeed, and no picture is compared with a
 * stored one. A test takes an account from the fixture, brings it into a state with setters or
 * through the service, builds the view on it, sizes it and grabs it. Order matters: signedIn()
 * comes before refreshedAccount(), and service work is waited out before a later step uses its
 * result.
 */
#include "AccountFixture.h"

#include "accountviews/ProfileSheet.h"
#include "accountviews/SignInSheet.h"
#include "accountviews/TeamView.h"
#include "accountviews/YouSection.h"
#include "look/MoreInfo.h"
#include "mainwindow/Navigator.h"
#include "pictures/TeamBadge.h"

#include <QBuffer>
#include <QDir>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

namespace wl::test {
namespace {

// Works on a copy, so the caller's record keeps its own teams. Whatever teams were there are
// replaced, not added to, and the two roles differ so that an owner's row and a member's row can
// both be seen.
AccountInfo withSampleTeams(AccountInfo info)
{
    info.teams = {{QStringLiteral("t1"), QStringLiteral("North Studio"), QStringLiteral("owner")},
                  {QStringLiteral("t2"), QStringLiteral("3D lab"), QStringLiteral("member")}};
    return info;
}

// Each view drawn with sample data into WL_ACCOUNT_PICTURES (else the test's home), to be looked at.
TEST_F(AccountTest, RenderAccountViews)
{
    // The folder has to exist already: saving an image doesn't create it, and a failed save fails
    // the check.
    const QDir into(qEnvironmentVariable("WL_ACCOUNT_PICTURES", testHome()));
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    account->setProviders({true, true});
    account->setRequireAccount(true);
    SignInDialog dialog(account.get());
    dialog.sheet()->findChild<QLineEdit *>(QStringLiteral("email"))->setText(QStringLiteral("ann@example.org"));
    // The address above is well formed; the message is put in by hand to show the error line.
    // adjustSize() follows it so the dialog is measured with that line in it.
    account->setMessage(QStringLiteral("That doesn't look like an email address."));
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(into.filePath(QStringLiteral("sign-in.png"))));

    account->setMessage(std::nullopt);
    account->setRequireAccount(false);
    signedIn();
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Ann Vos"));
    auto refreshed = refreshedAccount();
    ASSERT_TRUE(settled(*refreshed));
    AccountInfo info = withSampleTeams(*refreshed->info());
    info.invites = {{QStringLiteral("tok"), QStringLiteral("Field Office"), QStringLiteral("Mara")}};
    ASSERT_TRUE(settled(*refreshed));
    // The sample teams and the invitation exist in this record alone, not at the service. The
    // account is settled just before, so that an answer still under way doesn't replace them.
    refreshed->setInfo(info);
    Navigator navigator;
    YouSection section(refreshed.get(), &navigator, &settings);
    section.findChild<MoreInfo *>(QStringLiteral("moreInfo"))->setExpanded(true);
    // Wrapped text makes the height depend on the width, so the height is asked for at 460 where
    // the layout supports that. The fold is opened first, or its text would be missing from the
    // measure.
    section.resize(460, section.hasHeightForWidth() ? section.heightForWidth(460) : section.sizeHint().height());
    EXPECT_TRUE(section.grab().save(into.filePath(QStringLiteral("you-section.png"))));

    refreshed->rename(QStringLiteral("Ann Vos"));
    ASSERT_TRUE(waitUntil([&] { return refreshed->info()->hasName() && !refreshed->busy(); }));
    std::optional<QString> teamID;
    // The callback's empty result becomes an empty string, so teamID has a value once the callback
    // has run, whether or not a team was made.
    refreshed->createTeam(QStringLiteral("North Studio"), [&](std::optional<QString> id) { teamID = id.value_or(QString()); });
    ASSERT_TRUE(waitUntil([&] { return teamID.has_value(); }));
    refreshed->invite(QStringLiteral("bo@example.org"), *teamID);
    ASSERT_TRUE(settled(*refreshed));
    PageContext pageContext;
    // A plain pointer: the account must outlive the context and the page. Locals are destroyed in
    // reverse order, which ensures that here.
    pageContext.services.account = refreshed.get();
    TeamView team(pageContext, *teamID, {});
    // The people arrive after the page is built; a picture taken earlier would lack them.
    ASSERT_TRUE(waitUntil([&] { return team.people().has_value(); }));
    team.findChild<MoreInfo *>(QStringLiteral("peopleInfo"))->setExpanded(true);
    team.resize(640, 600);
    EXPECT_TRUE(team.grab().save(into.filePath(QStringLiteral("team-page.png"))));

    QList<FacePile::Face> faces;
    for (const char16_t *name : {u"Ann Vos", u"Bo Lind", u"Cy Hart", u"Dee Moor", u"Eli Park", u"Fay Quist", u"Gus Ray"}) {
        faces.append({QString::fromUtf16(name), QString::fromUtf16(name), std::nullopt});
    }
    // The strip owns both children and has no layout, so they are placed by hand and the pile is
    // given its hinted size before the grab.
    QWidget strip;
    auto *pile = new FacePile(faces, 26, &strip);
    auto *badge = new TeamBadge(QStringLiteral("North Studio"), QStringLiteral("t1"), 56, &strip);
    badge->move(0, 0);
    pile->adjustSize();
    pile->move(70, 15);
    strip.resize(260, 60);
    EXPECT_TRUE(strip.grab().save(into.filePath(QStringLiteral("badge-pile.png"))));
}

// The profile sheet signed out with no photo, and signed in while placing a picked photo.
TEST_F(AccountTest, RenderProfileSheet)
{
    const QDir into(qEnvironmentVariable("WL_ACCOUNT_PICTURES", testHome()));
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    {
        ProfileSheet empty(account.get(), &settings);
        empty.adjustSize();
        EXPECT_TRUE(empty.grab().save(into.filePath(QStringLiteral("profile-empty.png"))));
    }

    // A new QImage holds undefined pixels; the gradient below covers them all. The painter has its
    // own scope because it must finish before the image is used elsewhere.
    QImage sample(900, 600, QImage::Format_RGB32);
    {
        QPainter painter(&sample);
        QLinearGradient sky(0, 0, 0, 600);
        sky.setColorAt(0, QColor(0x4A, 0x90, 0xD9));
        sky.setColorAt(1, QColor(0xF5, 0xC2, 0x6B));
        painter.fillRect(sample.rect(), sky);
        painter.setBrush(QColor(0xE8, 0x5D, 0x3F));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(450, 300), 150, 150);
    }
    {
        QByteArray local;
        // The buffer writes the encoded JPEG into the byte array, which is the form
        // setLocalPhoto() takes.
        QBuffer buffer(&local);
        buffer.open(QIODevice::WriteOnly);
        sample.save(&buffer, "JPEG");
        account->setLocalPhoto(local);
        ProfileSheet current(account.get(), &settings);
        current.adjustSize();
        EXPECT_TRUE(current.grab().save(into.filePath(QStringLiteral("profile-current.png"))));
    }
    signedIn();
    auto refreshed = refreshedAccount();
    ASSERT_TRUE(settled(*refreshed));
    refreshed->setInfo(withSampleTeams(*refreshed->info()));
    refreshed->setMessage(QStringLiteral("Couldn't save the photo. Try again in a moment."));
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Ann Vos"));
    // The function stands in for the file picker and returns the sample at once. It captures the
    // image by reference, so the image must outlive the sheet.
    ProfileSheet placing(refreshed.get(), &settings, nullptr, [&](QWidget *) { return std::optional(sample); });
    placing.photoArea()->choosePhoto();
    // Zoom and drag come after choosePhoto(), since they act on the photo it brings in.
    placing.photoArea()->setZoom(1.6);
    placing.photoArea()->dragBy({40, -20});
    placing.adjustSize();
    EXPECT_TRUE(placing.grab().save(into.filePath(QStringLiteral("profile-placing.png"))));
    const std::optional<QByteArray> cut = placing.photoArea()->croppedPhoto();
    ASSERT_TRUE(cut);
    // Decoding the bytes again also tests them: data that isn't a JPEG gives a null image, and
    // saving that returns false.
    EXPECT_TRUE(QImage::fromData(*cut, "JPEG").save(into.filePath(QStringLiteral("profile-cut.png"))));
}

} // namespace
} // namespace wl::test
