/*
 * Checks how a flow layout breaks items into rows and places them. The first test calls the static
 * row and size calculations on plain sizes; the others run a real layout on a host widget and read
 * the geometry of its chips. The gap is 6 throughout, both between items and between rows, and the
 * expected numbers build on it.
 */
#include "look/FlowLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace wl {
namespace {

using Row = FlowLayout::Row;

// One input with its expected rows and total size. Each expected Row lists item indexes, top,
// width and height. A maximum width of nullopt means no limit, while 0 is a real limit that puts
// each item on its own row.
struct RowsCase
{
    const char *what;
    QList<QSize> sizes;
    std::optional<int> maximumWidth;
    QList<Row> rows;
    QSize size;
};

TEST(FlowLayoutTest, BuildsRowsAndSize)
{
    const QSize chip(50, 20);
    // Three chips need 3 × 50 + 2 × 6 = 162, so at 161 the last one wraps to 20 + 6 = 26. An item
    // wider than the limit is not shrunk but gets a row to itself. No items still give one empty
    // row.
    const QList<RowsCase> cases {
        { "nothing", {}, 100, { Row {} }, QSize(0, 0) },
        { "exactly full", { chip, chip, chip }, 162, { Row { { 0, 1, 2 }, 0, 162, 20 } }, QSize(162, 20) },
        { "one short", { chip, chip, chip }, 161, { Row { { 0, 1 }, 0, 106, 20 }, Row { { 2 }, 26, 50, 20 } },
            QSize(106, 46) },
        { "wider than allowed", { QSize(300, 20), chip }, 200, { Row { { 0 }, 0, 300, 20 }, Row { { 1 }, 26, 50, 20 } },
            QSize(300, 46) },
        { "no width", { chip, chip }, 0, { Row { { 0 }, 0, 50, 20 }, Row { { 1 }, 26, 50, 20 } }, QSize(50, 46) },
        { "unlimited", { chip, chip, QSize(30, 10) }, std::nullopt, { Row { { 0, 1, 2 }, 0, 142, 20 } },
            QSize(142, 20) },
        { "tallest sets the row", { QSize(40, 20), QSize(40, 30), QSize(40, 10) }, 90,
            { Row { { 0, 1 }, 0, 86, 30 }, Row { { 2 }, 36, 40, 10 } }, QSize(86, 46) },
        { "needs the width, not what was offered", { chip, chip }, 400, { Row { { 0, 1 }, 0, 106, 20 } },
            QSize(106, 20) },
    };
    for (const RowsCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FlowLayout::rows(c.sizes, c.maximumWidth, 6), c.rows);
        EXPECT_EQ(FlowLayout::sizeThatFits(c.sizes, c.maximumWidth, 6), c.size);
    }
}

// Reports a fixed size hint, so that the expected positions do not depend on fonts or style.
class Chip : public QWidget
{
public:
    Chip(QSize size, QWidget *parent)
        : QWidget(parent)
        , m_size(size)
    {
    }
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

struct FlowFixture
{
    explicit FlowFixture(const QList<QSize> &sizes, FlowLayout::Rows rows = FlowLayout::Rows::Left)
        : layout(new FlowLayout(6, &host, rows))
    {
        for (const QSize &size : sizes) {
            auto *chip = new Chip(size, &host);
            layout->addWidget(chip);
            chips.append(chip);
        }
    }

    // Declared before the layout because the constructor hands its address to it. As the chips' Qt
    // parent it also deletes them, so the raw pointers last only as long as the fixture.
    QWidget host;
    FlowLayout *layout;
    QList<Chip *> chips;
};

TEST(FlowLayoutTest, PlacesItemsLeftAlignedAndCentredInTheirRow)
{
    FlowFixture flow({ QSize(50, 20), QSize(50, 30), QSize(50, 20) });
    // One less than the 162 that three chips need, so the third goes to a second row.
    flow.layout->setGeometry(QRect(10, 5, 161, 200));

    EXPECT_EQ(flow.chips.at(0)->geometry(), QRect(10, 10, 50, 20)); // 5 below the top of a 30-high row
    EXPECT_EQ(flow.chips.at(1)->geometry(), QRect(66, 5, 50, 30));
    EXPECT_EQ(flow.chips.at(2)->geometry(), QRect(10, 41, 50, 20)); // next row: 30 + 6 below

    // Placing in a width other than the one sized for builds the rows again.
    flow.layout->setGeometry(QRect(0, 0, 60, 200));
    // At 60 wide two chips no longer fit side by side, so each has its own row: the second at 20 +
    // 6 = 26, the third at 26 + 30 + 6 = 62.
    EXPECT_EQ(flow.chips.at(1)->geometry().topLeft(), QPoint(0, 26));
    EXPECT_EQ(flow.chips.at(2)->geometry().topLeft(), QPoint(0, 62));
}

TEST(FlowLayoutTest, TellsItsParentWhatItNeeds)
{
    FlowFixture flow({ QSize(50, 20), QSize(80, 30), QSize(50, 20) });
    // The hint is a single row, 50 + 80 + 50 + 12 = 192. The minimum takes the widest and the
    // tallest item.
    EXPECT_EQ(flow.layout->sizeHint(), QSize(192, 30));
    EXPECT_EQ(flow.layout->minimumSize(), QSize(80, 30));
    EXPECT_EQ(flow.layout->heightForWidth(192), 30);
    // The first two take 136 and the third does not fit, so the height is 30 + 6 + 20 = 56.
    EXPECT_EQ(flow.layout->heightForWidth(150), 56);

    flow.layout->setContentsMargins(4, 3, 4, 3);
    // The side margins take 8, which leaves just the 192 for one row; top and bottom add 6 to its
    // 30.
    EXPECT_EQ(flow.layout->heightForWidth(200), 36);
    EXPECT_EQ(flow.layout->sizeHint(), QSize(200, 36));
}

TEST(FlowLayoutTest, CentredRowsSitInTheMiddleAndAskForTheWidestItemOnly)
{
    FlowFixture flow({ QSize(50, 20), QSize(80, 20), QSize(50, 20) }, FlowLayout::Rows::Centred);
    // Unlike left-aligned rows, centred ones do not ask for the width of a single row.
    EXPECT_EQ(flow.layout->sizeHint(), QSize(80, 20));
    flow.layout->setGeometry(QRect(10, 0, 160, 100));
    EXPECT_EQ(flow.chips.at(0)->geometry().topLeft(), QPoint(22, 0)); // (160 - 136) / 2 in from the left
    EXPECT_EQ(flow.chips.at(1)->geometry().topLeft(), QPoint(78, 0));
    // 10 + (160 - 50) / 2 = 65.
    EXPECT_EQ(flow.chips.at(2)->geometry().topLeft(), QPoint(65, 26)); // alone, in the middle of its row
}

TEST(FlowLayoutTest, HiddenItemsTakeNoPlace)
{
    FlowFixture flow({ QSize(50, 20), QSize(50, 20), QSize(50, 20) });
    flow.host.show();
    flow.chips.at(1)->hide();
    flow.layout->setGeometry(QRect(0, 0, 110, 100));
    // The hidden chip takes its gap with it, so the third starts at 50 + 6 = 56 and not at 62.
    EXPECT_EQ(flow.chips.at(2)->geometry().topLeft(), QPoint(56, 0));
    EXPECT_EQ(flow.layout->sizeHint(), QSize(106, 20));
}

TEST(FlowLayoutTest, EmptyLayoutIsZeroSized)
{
    QWidget host;
    auto *layout = new FlowLayout(6, &host);
    EXPECT_EQ(layout->sizeHint(), QSize(0, 0));
    EXPECT_EQ(layout->heightForWidth(100), 0);
    // There is nothing to compare here; placing no items simply has to run through.
    layout->setGeometry(QRect(0, 0, 100, 100));
}

} // namespace
} // namespace wl
