/*
 * Clicks and opens an AddTimeButton built on the fixture's recording maker, then reads the
 * recorded calls to see which project and session each opening handed over. A second case builds
 * the button without arguments and checks that it stays shut.
 */
#include "SessionEditingFixture.h"

#include "sessionediting/AddTimeButton.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace wl::test {
namespace {

TEST_F(SessionEditingTest, AddTimeButtonOpensAFreshEditorForNewTimeEachTime)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    AddTimeButton button(project, recordingMaker());
    button.show();
    EXPECT_EQ(button.text(), QStringLiteral("Add time"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Add time you worked without Worklark counting"));
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_TRUE(button.isEnabled());

    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.isOpen());
    // Guards the indexing below, which relies on exactly one recorded call.
    ASSERT_EQ(editorCalls.size(), 1);
    EXPECT_EQ(editorCalls[0].session, std::nullopt);
    EXPECT_EQ(editorCalls[0].presetProject, project);
    EXPECT_EQ(button.popover()->edge(), Popover::Edge::Bottom);
    // Below the button, not over it.
    EXPECT_GE(button.popover()->geometry().top(), button.mapToGlobal(QPoint(0, button.height())).y());
    const QDir home(testHome());
    EXPECT_TRUE(button.grab().save(home.filePath(QStringLiteral("add-time-button.png"))));
    EXPECT_TRUE(button.popover()->grab().save(home.filePath(QStringLiteral("add-time-popover.png"))));

    // Running the callback handed to the editor closes the popover; the second opening must then
    // ask the maker again and get a different editor.
    editorCalls[0].done();
    EXPECT_FALSE(button.isOpen());
    button.open();
    ASSERT_EQ(editorCalls.size(), 2);
    EXPECT_NE(editorCalls[1].editor, editorCalls[0].editor);
    button.popover()->close();
    EXPECT_FALSE(button.isOpen());
    // Lets events posted by the closing run while the button still exists.
    QCoreApplication::processEvents();
}

TEST_F(SessionEditingTest, AddTimeButtonWithoutEditorIsDisabled)
{
    AddTimeButton button;
    EXPECT_FALSE(button.isEnabled());
    // Calling open() directly bypasses the disabled state, so the button itself has to refuse.
    button.open();
    EXPECT_FALSE(button.isOpen());
    EXPECT_EQ(button.project(), std::nullopt);
}

} // namespace
} // namespace wl::test
