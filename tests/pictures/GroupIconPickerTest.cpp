/*
 * Checks the icon picker together with a real store, so that each click is judged both by what the
 * group then holds and by what the picker shows. A fake chooser takes the place of the file
 * dialog: it records the message it was given and returns the answer a test has set beforehand.
 * Changes travel both ways, as a click writes to the store and a change made directly in the store
 * shows up in an open picker.
 */
#include "SampleImages.h"

#include "pictures/GroupIcon.h"
#include "pictures/GroupIconPicker.h"

#include "datastore/Store.h"
#include "look/Symbols.h"
#include "platform/Clock.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {

namespace {

QByteArray pngData()
{
    return encode(filled(8, 8, Qt::red));
}

class GroupIconPickerTest : public ::testing::Test
{
protected:
    GroupIconPickerTest()
        : store(&clock, folder.filePath(QStringLiteral("data.json")))
    {
        store.addGroup(QStringLiteral("Before"));
        // The group under test is second, after "Before", so its id cannot be mistaken for the
        // first position in the list.
        group = store.addGroup(QStringLiteral("Films")).id;
    }

    // Looks the group up afresh by id and returns a copy, so call it again after each change. An
    // unknown id gives a default group, not a failure.
    ProjectGroup current() const
    {
        for (const ProjectGroup &candidate : store.db().groups) {
            if (candidate.id == group) {
                return candidate;
            }
        }
        return {};
    }

    // Writes past the picker, so a test can see whether an open picker follows the store.
    void setImage(const std::optional<QByteArray> &image)
    {
        store.updateGroup(group, [&image](ProjectGroup &g) { g.image = image; });
    }

    // Collects every checked cell instead of stopping at the first, so a second mark left behind
    // would show.
    QStringList marked(const GroupIconPicker &picker) const
    {
        QStringList names;
        for (QAbstractButton *cell : picker.cells()) {
            if (cell->isChecked()) {
                names.append(cell->accessibleName());
            }
        }
        return names;
    }

    // The clock and the folder must stay declared before the store: members are built in this
    // order, and the store's constructor uses both. On the way out the store goes first, while its
    // folder still exists.
    TestClock clock;
    QTemporaryDir folder;
    Store store;
    QUuid group;
    QStringList asked;
    ImageChoice answer;
    // Reads the answer at the moment of the click, so setting it after the picker is built still
    // counts.
    GroupIconPicker::Chooser chooser = [this](QWidget *, const QString &message) {
        asked.append(message);
        return answer;
    };
};

} // namespace

TEST(GroupIconSymbols, FortyEightDistinctSymbolsEachWithADrawing)
{
    const QStringList &symbols = groupIconSymbols();
    EXPECT_EQ(symbols.size(), 48);
    // A set drops duplicates, so an equal size proves the names distinct.
    EXPECT_EQ(QSet<QString>(symbols.cbegin(), symbols.cend()).size(), 48);
    EXPECT_EQ(symbols.first(), QStringLiteral("folder"));
    EXPECT_EQ(symbols.last(), QStringLiteral("cube"));
    for (const QString &symbol : symbols) {
        EXPECT_TRUE(hasSymbol(symbol)) << symbol.toStdString();
    }
}

TEST_F(GroupIconPickerTest, PickingASymbolClearsTheImageAndMarksOnlyThatCell)
{
    GroupIconPicker picker(&store, group, nullptr, chooser);
    ASSERT_EQ(picker.cells().size(), 48);
    EXPECT_EQ(marked(picker), QStringList {QStringLiteral("folder")});
    // The picker is not shown in these tests, so isVisible would be false for any button; isHidden
    // tells whether the button itself was hidden.
    EXPECT_TRUE(picker.removeButton()->isHidden());

    setImage(pngData());
    EXPECT_EQ(marked(picker), QStringList());
    EXPECT_FALSE(picker.removeButton()->isHidden());

    picker.cells().at(4)->click();
    EXPECT_EQ(current().symbol, QStringLiteral("star"));
    EXPECT_FALSE(current().image);
    EXPECT_EQ(marked(picker), QStringList {QStringLiteral("star")});
    // Clicking the marked cell again keeps it marked.
    picker.cells().at(4)->click();
    // A checkable button on its own would switch off at the second click.
    EXPECT_EQ(marked(picker), QStringList {QStringLiteral("star")});
    EXPECT_EQ(store.db().groups.first().name, QStringLiteral("Before"));
}

TEST_F(GroupIconPickerTest, ImageThatDoesNotDecodeShowsTheSymbolYetCanBeRemoved)
{
    setImage(QByteArray("broken"));
    GroupIcon icon(current(), 24, Qt::black);
    EXPECT_FALSE(icon.showsImage());
    GroupIconPicker picker(&store, group, nullptr, chooser);
    // Stored bytes count as an image for the picker even when they do not decode: no symbol is
    // marked and the remove button is offered, although the icon draws the symbol.
    EXPECT_EQ(marked(picker), QStringList());
    ASSERT_FALSE(picker.removeButton()->isHidden());
    picker.removeButton()->click();
    EXPECT_FALSE(current().image);
    EXPECT_EQ(current().symbol, QStringLiteral("folder"));
    EXPECT_TRUE(picker.removeButton()->isHidden());
}

TEST_F(GroupIconPickerTest, ChoosingAnImageKeepsTheSymbolAndARefusalKeepsTheOldImage)
{
    store.updateGroup(group, [](ProjectGroup &g) { g.symbol = QStringLiteral("film"); });
    GroupIconPicker picker(&store, group, nullptr, chooser);

    answer = {};  // cancelled
    const quint64 revision = store.revision();
    picker.chooseButton()->click();
    EXPECT_EQ(asked, QStringList {QStringLiteral("Choose an image for Films")});
    // An unchanged revision shows that cancelling wrote nothing, not even the same values again.
    EXPECT_EQ(store.revision(), revision);

    answer = {pngData(), {}};
    picker.chooseButton()->click();
    EXPECT_EQ(current().image, pngData());
    EXPECT_EQ(current().symbol, QStringLiteral("film"));
    EXPECT_TRUE(GroupIcon(current(), 24, Qt::black).showsImage());

    // A refusal is a missing image with a message; a cancelled choice has neither.
    answer = {std::nullopt, QStringLiteral("This image is too large to use.")};
    picker.chooseButton()->click();
    EXPECT_EQ(current().image, pngData());
    EXPECT_EQ(picker.message(), QStringLiteral("This image is too large to use."));
}

} // namespace wl::test
