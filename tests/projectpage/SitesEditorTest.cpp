/*
 * Checks the editor for the websites that count in a helper browser, and the application chip that
 * opens it. Each test builds its own SitesFixture with a project, puts rules into the store and
 * then types, clicks or undoes. The editor reads and writes the helper rule in the store, so
 * results are read back from there. A chip is given its rule when it is built, and the tests hand
 * it the changed one through setRule().
 */
#include "ProjectPageFixture.h"
#include "PayCardFixture.h"

#include "projectpage/AppChip.h"
#include "projectpage/SitesEditor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

const QString chrome = QStringLiteral("com.google.Chrome");

struct SitesFixture : ProjectPageFixture
{
    SitesFixture() { project = addProject(QStringLiteral("P")); }
    // Builds a rule value for an editor or chip and does not store it; a test that needs it in the
    // store calls addRule() as well.
    AppRule rule(const QString &bundleID, const QString &name, AppRole role = AppRole::Helper) const
    {
        return AppRule {bundleID, name, project, role, {}};
    }
    // The caller owns the editor, which works on this fixture's store, so it must be gone before
    // the fixture. Declaring it after the fixture in a test takes care of that.
    std::unique_ptr<SitesEditor> editor(const QString &bundleID = chrome, const QString &name = QStringLiteral("Chrome"))
    {
        return std::make_unique<SitesEditor>(store.get(), &sim.haptics, rule(bundleID, name));
    }
    QStringList helperSites(const QString &bundleID = chrome) const
    {
        return SitesEditor::liveSites(store->db(), project, bundleID);
    }
    // Replaces the whole draft and submits it with Return. The editor must have a draft field,
    // which is null for an application that cannot tell its site.
    void type(SitesEditor &sites, const QString &text)
    {
        sites.draftField()->setText(text);
        QTest::keyClick(sites.draftField(), Qt::Key_Return);
    }
    QStringList texts(const QList<QAbstractButton *> &buttons) const
    {
        QStringList result;
        for (const QAbstractButton *button : buttons) {
            result.append(button->text());
        }
        return result;
    }

    QUuid project;
};

TEST(SitesEditor, TypedAddressesAreCleanedToTheirHostAndBadOnesStayInTheField)
{
    SitesFixture f;
    f.addRule(f.project, chrome, QStringLiteral("Chrome"), AppRole::Helper);
    const auto sites = f.editor();
    struct Case
    {
        const char *typed;
        QStringList expected;
        const char *left; // what stays in the field
    };
    const QList<Case> cases {
        {"  HTTPS://www.Figma.com/file/abc?x=1 ", {QStringLiteral("figma.com")}, ""},
        {"frame.io", {QStringLiteral("figma.com"), QStringLiteral("frame.io")}, ""},
        {"notaplace", {QStringLiteral("figma.com"), QStringLiteral("frame.io")}, "notaplace"},
        {"   ", {QStringLiteral("figma.com"), QStringLiteral("frame.io")}, "   "},
        // Already listed: nothing changes, the text stays for correction.
        {"www.figma.com", {QStringLiteral("figma.com"), QStringLiteral("frame.io")}, "www.figma.com"},
    };
    for (const Case &c : cases) {
        f.type(*sites, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.helperSites(), c.expected) << c.typed;
        EXPECT_EQ(sites->draftField()->text(), QString::fromLatin1(c.left)) << c.typed;
    }
    // Only the two accepted addresses gave haptic feedback; the rejected, blank and repeated ones
    // gave none.
    EXPECT_EQ(f.sim.haptics.performed().size(), 2);
}

TEST(SitesEditor, SuggestionsLeaveWhenListedAndTheChipFollowsTheList)
{
    SitesFixture f;
    f.addRule(f.project, chrome, QStringLiteral("Chrome"), AppRole::Helper);
    const auto sites = f.editor();
    AppChip chip(f.store.get(), &f.sim.haptics, nullptr, f.rule(chrome, QStringLiteral("Chrome")), {});
    EXPECT_EQ(chip.sitesText(), QStringLiteral("Every website"));
    EXPECT_EQ(sites->explanationText(), QStringLiteral("Every website counts. Add sites to count only those."));
    EXPECT_EQ(f.texts(sites->suggestionButtons()), SitesEditor::suggestedSites());
    EXPECT_EQ(sites->draftField()->placeholderText(),
              QStringLiteral("Add a website, like ") + SitesEditor::suggestedSites().first());

    // Suggestion buttons stand in the order of suggestedSites(), as checked above, so index 2 is
    // the same site in both.
    sites->suggestionButtons().at(2)->click();
    const QString first = SitesEditor::suggestedSites().at(2);
    EXPECT_EQ(f.helperSites(), QStringList {first});
    EXPECT_FALSE(f.texts(sites->suggestionButtons()).contains(first));
    EXPECT_EQ(sites->explanationText(), QStringLiteral("Other websites pause the clock."));
    // The editor has followed the store by itself, while the chip is handed the changed rule. One
    // site shows by its name, two show as a count.
    chip.setRule(f.store->db().rules.first());
    EXPECT_EQ(chip.sitesText(), first);

    // Ends the step that added the suggestion, so the later undo takes back example.org alone.
    f.store->commitPendingEdit();
    f.clock.advance(10); // a step of its own
    f.type(*sites, QStringLiteral("example.org"));
    chip.setRule(f.store->db().rules.first());
    EXPECT_EQ(chip.sitesText(), QStringLiteral("2 websites"));
    // Undo brings the earlier list back.
    f.store->commitPendingEdit();
    f.store->undo();
    EXPECT_EQ(f.helperSites(), QStringList {first});

    ASSERT_EQ(f.texts(sites->siteChips()), QStringList {first});
    EXPECT_EQ(sites->siteChips().first()->toolTip(), QStringLiteral("Remove ") + first);
    sites->siteChips().first()->click();
    EXPECT_TRUE(f.helperSites().isEmpty());
    EXPECT_TRUE(f.texts(sites->suggestionButtons()).contains(first));

    // With all twelve listed the suggestions are gone.
    f.store->setRuleSites(SitesEditor::suggestedSites(), chrome, f.project, AppRole::Helper);
    EXPECT_TRUE(sites->suggestionButtons().isEmpty());
}

TEST(SitesEditor, AnApplicationThatCannotTellItsSiteOffersNothingToEdit)
{
    SitesFixture f;
    f.addRule(f.project, QStringLiteral("com.example.viewer"), QStringLiteral("Viewer"), AppRole::Helper);
    const auto sites = f.editor(QStringLiteral("com.example.viewer"), QStringLiteral("Viewer"));
    EXPECT_EQ(sites->titleText(), QStringLiteral("Websites that count in Viewer"));
    EXPECT_EQ(sites->explanationText(),
              QStringLiteral("Viewer can't tell Worklark which site is open, so all of it counts."));
    EXPECT_EQ(sites->draftField(), nullptr);
    EXPECT_TRUE(sites->suggestionButtons().isEmpty());
    EXPECT_TRUE(sites->siteChips().isEmpty());
}

TEST(SitesEditor, ReadsAndWritesTheHelperRuleOfAnAppWithBothRoles)
{
    SitesFixture f;
    // The work rule comes first in the store, with sites of its own.
    f.addRule(f.project, chrome, QStringLiteral("Chrome"), AppRole::Work, {QStringLiteral("work.example")});
    f.addRule(f.project, chrome, QStringLiteral("Chrome"), AppRole::Helper, {QStringLiteral("figma.com")});
    // A search by application and project alone would meet the work rule first. The editor has to
    // pick the rule by role too, both when it shows sites and when it saves.
    const auto sites = f.editor();
    EXPECT_EQ(sites->sites(), QStringList {QStringLiteral("figma.com")});
    f.type(*sites, QStringLiteral("frame.io"));
    ASSERT_EQ(f.store->db().rules.size(), 2);
    EXPECT_EQ(f.store->db().rules.at(0).sites, QStringList {QStringLiteral("work.example")});
    EXPECT_EQ(f.store->db().rules.at(1).sites, (QStringList {QStringLiteral("figma.com"), QStringLiteral("frame.io")}));
}

TEST(SitesEditor, ARuleRemovedWhileOpenLeavesNothingToSave)
{
    SitesFixture f;
    f.addRule(f.project, chrome, QStringLiteral("Chrome"), AppRole::Helper);
    const auto sites = f.editor();
    f.store->removeRule(chrome, f.project);
    // Closes the removal first, so that the revision noted next is compared only with what the
    // editor does afterwards.
    f.store->commitPendingEdit();
    const quint64 revision = f.store->revision();
    sites->suggestionButtons().first()->click();
    f.type(*sites, QStringLiteral("figma.com"));
    // Neither the click nor the typed address may write anything or bring the removed rule back.
    EXPECT_EQ(f.store->revision(), revision);
    EXPECT_TRUE(sites->sites().isEmpty());
}

TEST(AppChip, OnlyAHelpingBrowserOpensTheEditorAndRemoveShowsOnHover)
{
    SitesFixture f;
    f.addRule(f.project, chrome, QStringLiteral("Chrome"), AppRole::Helper);
    int removed = 0;
    // The flag says whether a click opens the editor. The chip goes by the role in its own rule:
    // Chrome as a work application does not open it, although the store has a helper rule for
    // Chrome. Slack has the helper role but is not a browser.
    const QList<std::pair<AppRule, bool>> chips {
        {f.rule(chrome, QStringLiteral("Chrome"), AppRole::Work), false},
        {f.rule(QStringLiteral("com.slack.Slack"), QStringLiteral("Slack")), false},
        {f.rule(chrome, QStringLiteral("Chrome")), true},
    };
    for (const auto &[rule, opens] : chips) {
        // The callback only counts, so the store keeps its rule and the chip lives on after its
        // remove button is clicked.
        AppChip chip(f.store.get(), &f.sim.haptics, nullptr, rule, [&removed] { ++removed; });
        chip.resize(chip.sizeHint());
        // Away from the pointer, which rests in the screen's corner.
        chip.move(300, 300);
        showActive(&chip);
        EXPECT_EQ(chip.toolTip().isEmpty(), !opens);
        EXPECT_EQ(chip.sitesText().isEmpty(), !opens);
        EXPECT_FALSE(chip.removeButton()->isVisible());
        EXPECT_EQ(chip.removeButton()->toolTip(), QStringLiteral("Remove ") + rule.appName);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), chip.mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(&chip, &enter);
        ASSERT_TRUE(chip.removeButton()->isVisible());
        chip.removeButton()->click();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&chip, &leave);
        EXPECT_FALSE(chip.removeButton()->isVisible());

        QTest::mouseClick(&chip, Qt::LeftButton, Qt::NoModifier, QPoint(12, chip.height() / 2));
        EXPECT_EQ(chip.editingSites(), opens) << rule.appName.toStdString();
        if (opens) {
            ASSERT_NE(chip.sitesEditor(), nullptr);
            EXPECT_EQ(chip.sitesEditor()->sites(), QStringList {});
            chip.popover()->close();
            // Deletions asked for with deleteLater() wait for the event loop, which is not running
            // here, so they are delivered by hand before the editor is checked as gone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(chip.editingSites());
        }

    }
    EXPECT_EQ(removed, 3);
}

} // namespace
} // namespace wl::test
