// Blocks dragged over a grid of columns: those that the other block or the grid's edge stops, and a whole solve.
#include <gtest/gtest.h>

#include "LevelBase919.h"
#include "levels/cage/level19/BlockGrid.h"
#include "support/GameFixture.h"

namespace hx {
namespace {

using Bench = LevelBase919;

// Works a real BlockGrid by finger. The grid can only be built in onInit, once the bench has bound
// its elements; after that onEvent processes it and keeps the latest answer in solved, which the
// tests read between moves.
class BlockGrids : public GameFixture {
protected:
    void SetUp() override {
        onInit = [this] {
            Bench::initLevel();
            const auto& c = Bench::cellList;
            // The columns run from the bottom up, with nullptr for a gap: by cell number (gap, 5,
            // 2, 1) and (7, 6, 3, gap). Cell 4 hangs off 3 in no column, so the long block, which
            // covers its foot and the cell above, finds no room there.
            grid.emplace(BlockGrid::Setup{.network = {{c[0], {c[1]}},
                                                      {c[1], {c[0], c[2], c[4]}},
                                                      {c[2], {c[1], c[3], c[5]}},
                                                      {c[3], {c[2]}},
                                                      {c[4], {c[1], c[5]}},
                                                      {c[5], {c[2], c[4], c[6]}},
                                                      {c[6], {c[5]}}},
                                          .columns = {{nullptr, c[4], c[1], c[0]}, {c[6], c[5], c[2], nullptr}},
                                          .blocks = {{.slider = Bench::shortBlock, .length = 1, .goal = c[2]},
                                                     {.slider = Bench::longBlock, .length = 2, .goal = c[4]}}});
        };
        onEvent = [this] { solved = grid->process(); };
        start("BlockGridBench");
    }

    /// Pulls the block onto the cell (numbered from 1) and lets go; answers the cell on which it then stands.
    int move(const Element* block, int cell) {
        pull(pixelOf(block), pixelOf(Bench::cellList[cell - 1]), 0.4f);
        finger().fingerUp();
        wait(0.5f);
        return indexOf(Bench::cellList, grid->footOf(block)) + 1;
    }

    std::optional<BlockGrid> grid;
    bool solved = false;
};

// The cases share one grid, each starting where the last left the blocks, so their order matters.
// With the long block on 6 and 3 and the short one gone up to 2, a long move to 5 would cover 5
// and 2, and is refused.
TEST_F(BlockGrids, ABlockStopsAtTheOtherAndAtTheEdgeOfTheGrid) {
    const struct {
        const char* what;
        const Element* block;
        int to, standsOn;
    } cases[]{
        {"the long block onto the short one", Bench::longBlock, 5, 6},
        {"the long block up out of its column", Bench::longBlock, 3, 6},
        {"the short block under the long one's foot", Bench::shortBlock, 6, 5},
        {"the short block may go up", Bench::shortBlock, 2, 2},
        {"nor the long block where its upper cell would land on the short one", Bench::longBlock, 5, 6},
        {"nor the short block onto the long one's upper cell", Bench::shortBlock, 3, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(move(c.block, c.to), c.standsOn) << c.what;
    EXPECT_FALSE(solved);
}

TEST_F(BlockGrids, TheGridIsSolvedOnceBothStandOnTheirGoalsAndAreLetGo) {
    // The short block waits in the pocket while the long one comes round.
    const std::pair<const Element*, int> moves[]{{Bench::shortBlock, 2}, {Bench::longBlock, 7}, {Bench::shortBlock, 3},
                                                 {Bench::shortBlock, 4}, {Bench::longBlock, 6}, {Bench::longBlock, 5}};
    for (const auto& [block, cell] : moves) ASSERT_EQ(move(block, cell), cell);
    EXPECT_FALSE(solved);
    // The six moves leave the long block on its goal and the short one on 4. This last step does
    // not go through move, which lets go at once, so that the grid can be checked while the finger
    // still holds the block.
    pull(pixelOf(Bench::shortBlock), pixelOf(Bench::cell3), 0.4f);
    wait(0.3f);
    EXPECT_FALSE(solved) << "a block held on its goal";
    finger().fingerUp();
    wait(0.5f);
    EXPECT_TRUE(solved);
}

}  // namespace
}  // namespace hx
