#include "engine/graphics/cover_grid.h"

#include <gmock/gmock.h>

namespace zentrix {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

Rect Box(float left, float top, float right, float bottom) {
    return {{left, top}, {right, bottom}};
}

TEST(CoverGridTest, LeavesOutOnlyBlocksWhosePixelsAreAllCovered) {
    CoverGrid grid;
    grid.Reset({64, 32});
    std::vector<Rect> shown;
    const Rect area = Box(2.5f, 1.5f, 30.5f, 13.5f);
    ASSERT_TRUE(grid.Uncovered(area, 8, shown));
    EXPECT_THAT(shown, ElementsAre(area)) << "nothing covered yet";

    // Two boxes that meet inside a block cover it together. Out of the area's blocks they leave the first column and
    // the last row showing: what is left runs along the blocks, and keeps the area's own sides.
    grid.Cover(Box(4, 0, 17.25f, 12));
    grid.Cover(Box(17.25f, 0, 40, 12));
    ASSERT_TRUE(grid.Uncovered(area, 8, shown));
    EXPECT_THAT(shown, ElementsAre(Box(2.5f, 1.5f, 4, 12), Box(2.5f, 12, 30.5f, 13.5f)));
    ASSERT_TRUE(grid.Uncovered(Box(5, 1, 30, 11), 8, shown));
    EXPECT_THAT(shown, IsEmpty()) << "wholly covered";

    // A box that covers a block only in part hides nothing of it from what shows elsewhere in the block.
    grid.Cover(Box(0, 12, 64, 13));
    ASSERT_TRUE(grid.Uncovered(Box(40, 12, 50, 16), 8, shown));
    EXPECT_THAT(shown, ElementsAre(Box(40, 12, 50, 16)));
    ASSERT_TRUE(grid.Uncovered(Box(40, 12, 50, 13), 8, shown));
    EXPECT_THAT(shown, IsEmpty()) << "but the part it covers";
}

TEST(CoverGridTest, TooManyBoxesAreTakenInLargerCellsAndAFullViewIsKnown) {
    CoverGrid grid;
    grid.Reset({66, 34});  // Its last blocks hold fewer pixels.
    // A checkerboard of covered blocks would take a box for each block that shows.
    for (int row = 0; row < 8; ++row) {
        for (int column = row % 2; column < 16; column += 2) {
            grid.Cover(Box(column * 4.0f, row * 4.0f, column * 4.0f + 4, row * 4.0f + 4));
        }
    }
    std::vector<Rect> shown;
    const Rect area = Box(0, 0, 64, 32);
    EXPECT_TRUE(grid.Uncovered(area, 64, shown));
    EXPECT_EQ(shown.size(), 64U);
    EXPECT_TRUE(grid.Uncovered(area, 8, shown));
    EXPECT_THAT(shown, ElementsAre(area)) << "in cells of two blocks, each of which shows";

    EXPECT_FALSE(grid.Full());
    grid.Cover(Box(0, 0, 66, 34));
    EXPECT_TRUE(grid.Full());
}

}  // namespace
}  // namespace zentrix
