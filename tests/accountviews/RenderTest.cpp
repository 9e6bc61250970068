#include "AccountFixture.h"

#include "accountviews/SignInSheet.h"
#include "accountviews/TeamView.h"
#include "accountviews/YouSection.h"
#include "mainwindow/Navigator.h"
#include "pictures/TeamBadge.h"

#include <QDir>
#include <QLineEdit>

namespace wl::test {
namespace {

// Each view drawn with sample data into WL_ACCOUNT_PICTURES (else the test's home), to be looked at.
TEST_F(AccountTest, RenderAccountViews)
{
    const QDir into(qEnvironmentVariable("WL_ACCOUNT_PICTURES", testHome()));
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    account->setProviders({true, true});
    account->setRequireAccount(true);
    SignInDialog dialog(account.get());
    dialog.sheet()->findChild<QLineEdit *>(QStringLiteral("email"))->setText(QStringLiteral("ann@example.org"));
    account->setMessage(QStringLiteral("That doesn't look like an email address."));
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(into.filePath(QStringLiteral("sign-in.png"))));

    account->setMessage(std::nullopt);
    account->setRequireAccount(false);
    signedIn();
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Ann Vos"));
    auto refreshed = refreshedAccount();
    ASSERT_TRUE(settled(*refreshed));
    AccountInfo info = *refreshed->info();
    info.teams = {{QStringLiteral("t1"), QStringLiteral("North Studio"), QStringLiteral("owner")},
                  {QStringLiteral("t2"), QStringLiteral("3D lab"), QStringLiteral("member")}};
    info.invites = {{QStringLiteral("tok"), QStringLiteral("Field Office"), QStringLiteral("Mara")}};
    ASSERT_TRUE(settled(*refreshed));
    refreshed->setInfo(info);
    Navigator navigator;
    YouSection section(refreshed.get(), &navigator, &settings);
    section.resize(460, section.sizeHint().height());
    EXPECT_TRUE(section.grab().save(into.filePath(QStringLiteral("you-section.png"))));

    refreshed->rename(QStringLiteral("Ann Vos"));
    ASSERT_TRUE(waitUntil([&] { return refreshed->info()->hasName() && !refreshed->busy(); }));
    std::optional<QString> teamID;
    refreshed->createTeam(QStringLiteral("North Studio"), [&](std::optional<QString> id) { teamID = id.value_or(QString()); });
    ASSERT_TRUE(waitUntil([&] { return teamID.has_value(); }));
    refreshed->invite(QStringLiteral("bo@example.org"), *teamID);
    ASSERT_TRUE(settled(*refreshed));
    PageContext pageContext;
    pageContext.services.account = refreshed.get();
    TeamView team(pageContext, *teamID, {});
    ASSERT_TRUE(waitUntil([&] { return team.people().has_value(); }));
    team.resize(640, 480);
    EXPECT_TRUE(team.grab().save(into.filePath(QStringLiteral("team-page.png"))));

    QList<FacePile::Face> faces;
    for (const char16_t *name : {u"Ann Vos", u"Bo Lind", u"Cy Hart", u"Dee Moor", u"Eli Park", u"Fay Quist", u"Gus Ray"}) {
        faces.append({QString::fromUtf16(name), QString::fromUtf16(name), std::nullopt});
    }
    QWidget strip;
    auto *pile = new FacePile(faces, 26, &strip);
    auto *badge = new TeamBadge(QStringLiteral("North Studio"), QStringLiteral("t1"), 56, &strip);
    badge->move(0, 0);
    pile->adjustSize();
    pile->move(70, 15);
    strip.resize(260, 60);
    EXPECT_TRUE(strip.grab().save(into.filePath(QStringLiteral("badge-pile.png"))));
}

} // namespace
} // namespace wl::test
