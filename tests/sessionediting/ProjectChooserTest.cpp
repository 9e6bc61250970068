/*
 * Exercises a ProjectChooser in a real window: its face, the popover it opens and the ProjectList
 * inside. The popover is a separate top-level widget, so the helpers look for it across the
 * application and reach the list and its rows from there. The cases cover the face text for
 * different selections, picking by mouse and by Return, and dismissing with Escape. Between
 * closing and reopening, the tests process pending events.
 */
#include "SessionEditingFixture.h"

#include "sessionediting/ProjectChooser.h"
#include "sessionediting/ProjectList.h"
#include "sessionediting/ProjectListRow.h"

#include "panels/Popover.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace wl::test {
namespace {

class ProjectChooserTest : public SessionEditingTest
{
protected:
    // The chooser is a child of window, which deletes it. As window belongs to this class, both
    // are destroyed before the members of the base fixture.
    ProjectChooserTest()
    {
        window.resize(360, 80);
        chooser = new ProjectChooser(store.get(), &sim.haptics, &window);
        chooser->setGeometry(20, 20, 320, chooser->sizeHint().height());
        window.show();
    }

    // An open popover left behind could be found by the next test, since openPopover() searches
    // the whole application.
    ~ProjectChooserTest() override
    {
        if (Popover *open = openPopover()) {
            open->close();
        }
        QCoreApplication::processEvents();
    }

    QString faceText() const { return chooser->findChild<QLabel *>(QStringLiteral("name"))->text(); }

    // Returns the first visible popover. A closed one that has not been deleted yet is skipped, so
    // null means that nothing is open.
    static Popover *openPopover()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *popover = qobject_cast<Popover *>(widget);
            if (popover && popover->isVisible()) {
                return popover;
            }
        }
        return nullptr;
    }

    // Null both when no popover is open and when its content is something other than a
    // ProjectList.
    static ProjectList *openList()
    {
        Popover *popover = openPopover();
        return popover ? qobject_cast<ProjectList *>(popover->content()) : nullptr;
    }

    // Null when the list shows no row for the project, which is how the archived one is checked
    // below.
    static ProjectListRow *rowFor(ProjectList *list, const QUuid &project)
    {
        for (ProjectListRow *row : list->rows()) {
            if (row->project().id == project) {
                return row;
            }
        }
        return nullptr;
    }

    QWidget window;
    ProjectChooser *chooser = nullptr;
};

TEST_F(ProjectChooserTest, FaceNamesTheSelectedProjectWhileItExists)
{
    const QUuid logo = addProject(QStringLiteral("Logo & mark"));
    const QUuid old = addProject(QStringLiteral("Old brochure"));
    const QUuid deleted = addProject(QStringLiteral("Deleted"));
    store->archive(old);
    store->deleteProject(deleted);
    store->commitPendingEdit();

    // An archived project keeps its name on the face. A deleted one reads like no choice at all,
    // although selection() still returns its id.
    const struct {
        std::optional<QUuid> selection;
        QString face;
    } cases[] = {
        {std::nullopt, QStringLiteral("Choose a project")},
        {logo, QStringLiteral("Logo & mark")},
        {old, QStringLiteral("Old brochure")},
        {deleted, QStringLiteral("Choose a project")},
    };
    QSignalSpy picked(chooser, &ProjectChooser::picked);
    for (const auto &entry : cases) {
        chooser->setSelection(entry.selection);
        EXPECT_EQ(chooser->selection(), entry.selection);
        EXPECT_EQ(faceText(), entry.face);
    }
    // Setting the selection from code, four times here, must not be reported as a pick.
    EXPECT_EQ(picked.count(), 0);

    // A rename shows at once.
    chooser->setSelection(logo);
    store->renameProject(logo, QStringLiteral("Logo"));
    EXPECT_EQ(faceText(), QStringLiteral("Logo"));
}

TEST_F(ProjectChooserTest, ClickOpensTheListBelowAndAPickClosesIt)
{
    const QUuid logo = addProject(QStringLiteral("Logo"));
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const QUuid old = addProject(QStringLiteral("Old brochure"));
    store->archive(old);
    store->commitPendingEdit();
    // Only Poster gets a session, yet Return at the end of this test picks Logo, which was added
    // first.
    addSession(poster, morning.addSecs(-3600), 1800);
    chooser->setSelection(logo);
    QSignalSpy picked(chooser, &ProjectChooser::picked);

    QTest::mouseClick(chooser, Qt::LeftButton);
    Popover *popover = openPopover();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->edge(), Popover::Edge::Bottom);
    // Compared in global coordinates because the popover is a window of its own.
    EXPECT_GE(popover->geometry().top(), chooser->mapToGlobal(QPoint(0, chooser->height())).y());
    ProjectList *list = openList();
    ASSERT_NE(list, nullptr);
    // The same width the fixture gave the chooser.
    EXPECT_EQ(list->width(), 320);
    EXPECT_EQ(list->filter(), std::nullopt);
    ASSERT_NE(rowFor(list, logo), nullptr);
    EXPECT_TRUE(rowFor(list, logo)->isSelected());
    EXPECT_EQ(rowFor(list, old), nullptr);

    // One picture of the button with its open list, as the user sees them.
    QCoreApplication::processEvents();
    const QPixmap face = chooser->grab();
    const QPixmap content = popover->grab();
    // Leaves 10 pixels at the left and top. The content starts right under the face, at 10 plus
    // its height, so 20 of the extra 30 pixels remain below.
    QPixmap both(qMax(face.width(), content.width()) + 20, face.height() + content.height() + 30);
    both.fill(QColor(0xEC, 0xEC, 0xEC));
    QPainter painter(&both);
    painter.drawPixmap(10, 10, face);
    painter.drawPixmap(10, 10 + face.height(), content);
    // Painting has to end before the pixmap is saved.
    painter.end();
    // The picture goes to the test home unless the environment variable names another folder.
    const QString pictures = qEnvironmentVariable("WORKLARK_PICTURES", testHome());
    EXPECT_TRUE(both.save(QDir(pictures).filePath(QStringLiteral("project-chooser-open.png"))));

    // One click on a row changes the selection, emits picked once, closes the popover and performs
    // a single haptic.
    QTest::mouseClick(rowFor(list, poster), Qt::LeftButton);
    EXPECT_EQ(chooser->selection(), poster);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QUuid>(), poster);
    EXPECT_EQ(faceText(), QStringLiteral("Poster"));
    EXPECT_EQ(openPopover(), nullptr);
    EXPECT_EQ(sim.haptics.performed(), QStringList {QStringLiteral("alignment")});

    // Picking the chosen project again reports it again and closes.
    QCoreApplication::processEvents();
    QTest::mouseClick(chooser, Qt::LeftButton);
    ASSERT_NE(openList(), nullptr);
    // Looked up afresh, because the earlier list and its rows belong to the popover that was
    // closed.
    ProjectListRow *chosen = rowFor(openList(), poster);
    EXPECT_TRUE(chosen->isSelected());
    QTest::mouseClick(chosen, Qt::LeftButton);
    ASSERT_EQ(picked.count(), 2);
    EXPECT_EQ(picked.at(1).at(0).value<QUuid>(), poster);
    EXPECT_EQ(chooser->selection(), poster);
    EXPECT_EQ(openPopover(), nullptr);

    // Return picks the first open project as stored.
    QCoreApplication::processEvents();
    QTest::mouseClick(chooser, Qt::LeftButton);
    ASSERT_NE(openList(), nullptr);
    QTest::keyClick(openList()->searchField(), Qt::Key_Return);
    EXPECT_EQ(chooser->selection(), logo);
    EXPECT_EQ(openPopover(), nullptr);
}

TEST_F(ProjectChooserTest, DismissingKeepsTheSelectionAndReopeningStartsAfresh)
{
    const QUuid logo = addProject(QStringLiteral("Logo"));
    const QUuid acme = store->addClient(QStringLiteral("Acme")).id;
    // Gives Logo a client, so the client filter set below still leaves it a row.
    store->updateProject(logo, [&](Project &project) { project.clientID = acme; });
    store->commitPendingEdit();
    chooser->setSelection(logo);
    QSignalSpy picked(chooser, &ProjectChooser::picked);

    QTest::mouseClick(chooser, Qt::LeftButton);
    ProjectList *list = openList();
    ASSERT_NE(list, nullptr);
    list->setFilter(ProjectListFilter::client(acme));
    QTest::keyClicks(list->searchField(), QStringLiteral("lo"));
    // The popover follows the list's height as it changes.
    const int withRow = openPopover()->height();
    // Typing continues after the earlier text, so the query is now "lozz", which Logo does not
    // match.
    QTest::keyClicks(list->searchField(), QStringLiteral("zz"));
    // No match: the client's header goes, the empty text takes the row's place.
    EXPECT_EQ(openPopover()->height(), withRow - 26);
    QTest::keyClick(list->searchField(), Qt::Key_Escape);
    EXPECT_EQ(openPopover(), nullptr);
    EXPECT_EQ(chooser->selection(), logo);
    // Neither filtering, typing nor Escape may count as a pick.
    EXPECT_EQ(picked.count(), 0);

    QCoreApplication::processEvents();
    // Space opens the list from the keyboard, as the click did before. The new list must carry
    // over neither the "lozz" query nor the client filter.
    QTest::keyClick(chooser, Qt::Key_Space);
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->query(), QString());
    EXPECT_EQ(list->filter(), std::nullopt);
    // Asks the list for its own focus child, which does not depend on the popover being the active
    // window.
    EXPECT_EQ(list->focusWidget(), list->searchField());
}

} // namespace
} // namespace wl::test
