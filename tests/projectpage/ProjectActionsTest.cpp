/*
 * Drives a project page through its buttons, menu and dialogs and checks what reaches the tracker,
 * the store and the navigator. Each test builds a ProjectPageFixture, adds projects and opens a
 * page, in most tests through ActionsPage, which also makes the toolbar and counts finish sheets.
 * Clicks go to the real buttons, so one click runs the whole path from page to store. A closed
 * dialog is deleted later, so a test sends the deferred deletions itself before it asks whether
 * the page still shows one.
 */
#include "ProjectPageFixture.h"

#include "projectpage/ProjectSection.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Must be declared after the fixture and destroyed before it, because the page works on the store
// and tracker the fixture owns.
struct ActionsPage
{
    explicit ActionsPage(ProjectPageFixture &f, const QUuid &id)
    {
        // The factory captures this, so the object has to stay where it was built; moved
        // elsewhere, it would count on the old address.
        parts.finishSheet = [this](const QUuid &, QWidget *parent) {
            ++finishSheets;
            return new QDialog(parent);
        };
        page = f.open(id, parts);
        toolbar.reset(page->makeToolbar());
    }
    QStringList shownItems() const
    {
        // Asks isHidden() and not isVisible(): the toolbar is never shown, so every button would
        // count as invisible. The order is that of the toolbar's children.
        QStringList items;
        for (QToolButton *button : toolbar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (!button->isHidden()) {
                items.append(button->text());
            }
        }
        return items;
    }

    ProjectPageParts parts;
    int finishSheets = 0;
    std::unique_ptr<ProjectView> page;
    // Declared after the page, so it is destroyed first.
    std::unique_ptr<QWidget> toolbar;
};

TEST(ProjectActions, StartAndStopFromThePage)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("Poster"));
    const QUuid other = f.addProject(QStringLiteral("Other"));
    ActionsPage a(f, id);
    EXPECT_EQ(a.shownItems(), (QStringList {QStringLiteral("Start"), QStringLiteral("Add time"),
                                            QStringLiteral("Finish project"), QStringLiteral("More")}));
    EXPECT_EQ(a.page->startStopButton()->toolTip(), QStringLiteral("Start counting this project now"));

    // With another project counting, this page's button still offers Start, and one click moves
    // the tracker over without a stop in between.
    f.tracker->start(other);
    EXPECT_EQ(a.page->startStopButton()->text(), QStringLiteral("Start"));
    a.page->startStopButton()->click();
    EXPECT_EQ(f.tracker->activeProjectID(), id);
    EXPECT_EQ(a.page->startStopButton()->text(), QStringLiteral("Stop"));
    EXPECT_EQ(a.page->startStopButton()->toolTip(), QStringLiteral("Stop this project"));

    a.page->startStopButton()->click();
    EXPECT_EQ(f.tracker->activeProjectID(), std::nullopt);
    EXPECT_EQ(a.page->startStopButton()->text(), QStringLiteral("Start"));
    // Two entries are expected for the two clicks, and none for the start made directly on the
    // tracker.
    EXPECT_EQ(f.sim.haptics.performed(), (QStringList {QStringLiteral("levelChange"), QStringLiteral("levelChange")}));
}

TEST(ProjectActions, FinishingStopsSilentlyArchivesAndOpensTheSheet)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("Poster"));
    ActionsPage a(f, id);
    f.tracker->start(id);
    a.page->finishButton()->click();
    EXPECT_EQ(f.tracker->activeProjectID(), std::nullopt);
    // Neither a summary nor a notice may be left behind, since the finish sheet is what the user
    // sees next.
    EXPECT_EQ(f.tracker->summary(), std::nullopt);
    EXPECT_EQ(f.tracker->notice(), std::nullopt);
    EXPECT_TRUE(f.project(id).archived);
    EXPECT_EQ(a.finishSheets, 1);
    EXPECT_TRUE(a.page->showingFinish());
    // Archived: only adding time and the menu are left, and the banner shows.
    EXPECT_EQ(a.shownItems(), (QStringList {QStringLiteral("Add time"), QStringLiteral("More")}));
    EXPECT_TRUE(a.page->archiveBanner()->isVisibleTo(a.page.get()));
    a.page->finishSheet()->close();
    // Deferred deletions are not carried out by themselves here, as no event loop is running.
    // Closing the sheet must not bring the project back from the archive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a.page->showingFinish());
    EXPECT_TRUE(f.project(id).archived);
}

TEST(ProjectActions, DeletingAsksThenLeavesThePageBeforeTheRecordsGo)
{
    ProjectPageFixture f;
    const QUuid keep = f.addProject(QStringLiteral("Keep"));
    const QUuid id = f.addProject(QStringLiteral("Poster"));
    // 5400 seconds are the 1.5 h the question has to name.
    f.addSession(id, f.at(3, 2, 9), 5400);
    f.addRule(id, QStringLiteral("org.gimp.GIMP"), QStringLiteral("GIMP"), AppRole::Work);
    ActionsPage a(f, id);

    a.page->moreButton()->click();
    ASSERT_NE(a.page->moreMenu(), nullptr);
    QAction *remove = a.page->moreMenu()->findChild<QAction *>(QStringLiteral("deleteProject"));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    ASSERT_TRUE(a.page->confirmingDelete());
    EXPECT_EQ(a.page->deleteDialog()->text(), QStringLiteral("Delete “Poster”?"));
    EXPECT_EQ(a.page->deleteDialog()->informativeText(),
              QStringLiteral("Its 1.5 h of recorded time is deleted too. This can't be undone."));
    // Return cancels; that changes nothing.
    QTest::keyClick(a.page->deleteDialog(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a.page->confirmingDelete());
    EXPECT_TRUE(f.store->project(id));

    // Now the project is being counted while it is deleted, so deleting also has to stop the
    // tracker, again without a summary.
    f.tracker->start(id);
    a.page->askToDelete();
    a.page->deleteButton()->click();
    // One entry: the page left itself once, and the cancelled question above did not make it
    // leave.
    EXPECT_EQ(f.leftWithProject, QList<bool> {true});
    EXPECT_EQ(f.navigator.selection(), Destination::page(Destination::Kind::overview));
    EXPECT_EQ(f.tracker->activeProjectID(), std::nullopt);
    EXPECT_EQ(f.tracker->summary(), std::nullopt);
    EXPECT_FALSE(f.store->project(id));
    EXPECT_TRUE(f.store->project(keep));
    // The kept project has no rules or sessions of its own, so both lists must end up empty.
    EXPECT_TRUE(f.store->db().rules.isEmpty());
    EXPECT_TRUE(f.store->db().sessions.isEmpty());
    EXPECT_FALSE(a.page->body()->isVisibleTo(a.page.get()));
}

TEST(ProjectActions, AProjectWithoutTimeShowsZeroHoursInTheQuestion)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("Empty"));
    // The question needs no toolbar, so the page is opened without ActionsPage.
    const auto page = f.open(id);
    page->askToDelete();
    ASSERT_TRUE(page->confirmingDelete());
    EXPECT_EQ(page->deleteDialog()->informativeText(),
              QStringLiteral("Its 0.0 h of recorded time is deleted too. This can't be undone."));
}

} // namespace
} // namespace wl::test
