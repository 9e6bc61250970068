#include "pictures/Avatar.h"
#include "pictures/TeamBadge.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

TEST(TeamBadgeTest, InitialsTakeTheFirstTwoWordsThatBeginWithALetter)
{
    const std::pair<const char *, const char *> cases[] = {
        {"studio", "S"},
        {"north studio", "NS"},
        {"  north   studio  ", "NS"},
        {"3D lab", "L"},
        {"2024 42", ""},
        {"", ""},
        {"\u00DFtudio", "SS"},
        {"e\u0301cole nord sud", "E\u0301N"},
        {"- la casa", "LC"},
    };
    for (const auto &[name, expected] : cases) {
        EXPECT_EQ(TeamBadge::initials(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;
    }
}

TEST(TeamBadgeTest, TheHashAndColoursFollowTheIdentifierAlone)
{
    // 7 * 31 + 'a' = 314; 314 * 31 + 'b' = 9832.
    EXPECT_EQ(TeamBadge::idHash(QStringLiteral("ab")), 9832u);
    EXPECT_EQ(TeamBadge::idHash(QString()), 7u);
    // A character outside the basic plane counts once, as its scalar value: 7 * 31 + 0x1F600.
    EXPECT_EQ(TeamBadge::idHash(QString::fromUtf8("\U0001F600")), 7u * 31u + 0x1F600u);
    // Long identifiers wrap at 32 bits rather than overflow.
    const QString id = QStringLiteral("0b8e1f5c-7d3a-4f6e-9a21-5c3b2d1e0f99");
    quint64 wide = 7;
    for (const QChar c : id) {
        wide = (wide * 31 + c.unicode()) & 0xFFFFFFFFu;
    }
    EXPECT_EQ(TeamBadge::idHash(id), quint32(wide));

    const auto [top, bottom] = TeamBadge::colours(id);
    EXPECT_NEAR(top.hsvHueF(), double(wide % 360) / 360.0, 0.002);
    EXPECT_NEAR(top.hsvSaturationF(), 0.55, 0.01);
    EXPECT_NEAR(bottom.valueF(), 0.6, 0.01);
    EXPECT_EQ(TeamBadge::colours(id), TeamBadge::colours(QString(id)));
    EXPECT_NE(TeamBadge::colours(id).first, TeamBadge::colours(QStringLiteral("other-team")).first);
    // A hue near the end of the circle wraps to its start for the second colour: "a" hashes to 314.
    EXPECT_NEAR(TeamBadge::colours(QStringLiteral("a")).second.hsvHueF(), std::fmod(314.0 / 360.0 + 0.08, 1.0), 0.002);
}

TEST(TeamBadgeTest, APileShowsFiveFacesAndCountsTheRest)
{
    for (const auto &[members, count] : {std::pair {5, QString()}, std::pair {6, QStringLiteral("+1")},
                                         std::pair {12, QStringLiteral("+7")}}) {
        QList<FacePile::Face> faces;
        for (int index = 0; index < members; ++index) {
            faces.append({QStringLiteral("m%1").arg(index), QStringLiteral("Member %1").arg(index), std::nullopt});
        }
        FacePile pile(faces, 26);
        const QList<Avatar *> shown = pile.findChildren<Avatar *>();
        ASSERT_EQ(shown.size(), 5) << members;
        EXPECT_EQ(pile.findChild<QWidget *>(QStringLiteral("face:m0"))->toolTip(), "Member 0");
        EXPECT_FALSE(pile.findChild<QWidget *>(QStringLiteral("face:m5")));
        const QLabel *more = pile.findChild<QLabel *>(QStringLiteral("more"));
        EXPECT_EQ(more ? more->text() : QString(), count) << members;
    }
}

} // namespace
} // namespace wl::test
