// Cage 22's X/O boards played through the controller.
#include <gtest/gtest.h>

#include <optional>

#include "LevelBase918.h"
#include "levels/cage/level22/XOBoard.h"
#include "support/GameFixture.h"

namespace hx {
namespace {

using Bench = LevelBase918;

class XOBoards : public GameFixture {
protected:
    // The board takes its lists from the bench, so it is built inside the init hook, after
    // initLevel has bound them. Both hooks are set before the scene starts.
    void SetUp() override {
        onInit = [this] {
            Bench::initLevel();
            // In `wanted` the first nine digits are the crosses by tile and the last nine the
            // noughts: crosses on 1, 3 and 8, noughts on 1, 4 and 6.
            board.emplace(XOBoard::Setup{.areas = Bench::tileList,
                                         .crosses = Bench::crossList,
                                         .noughts = Bench::noughtList,
                                         .edges = Bench::edgeList,
                                         .modes = Bench::modeList,
                                         .modeGlows = Bench::modeGlowList,
                                         .crossHints = Bench::crossHintList,
                                         .noughtHints = Bench::noughtHintList,
                                         .box = Bench::box,
                                         .wanted = "101 000 010  100 101 000"});
        };
        onEvent = [this] { board->process(); };
        start("XOBoardBench");
    }

    // The wait gives the lights time to settle, since the checks read them as fully lit or dark.
    void press(Element* element, float seconds = 0.5f) {
        tap(element);
        wait(seconds);
    }
    // Tiles are numbered from 1 as in the scene's names, while the list counts from 0.
    void taps(std::initializer_list<int> tiles) {
        for (const int tile : tiles) press(Bench::tileList[tile - 1]);
    }

    /// Each list drawn as its marks: `1` lit, `0` dark, `?` between.
    static std::string drawn(const ElementList& marks) {
        std::string shown;
        // A mark caught halfway gives `?`, so it fails a comparison instead of being rounded to
        // lit or dark.
        for (const Element* mark : marks) shown += mark->current >= 1 ? '1' : mark->current <= 0 ? '0' : '?';
        return shown;
    }

    // Empty until the init hook has run; each test gets a fresh board.
    std::optional<XOBoard> board;
};

TEST_F(XOBoards, BothModesMarksOpenTheBox) {
    press(Bench::mode1);
    // All the crosses are right here, but the noughts are still missing, so the board must stay
    // unsolved.
    taps({1, 3, 8});
    EXPECT_FALSE(board->solved);
    press(Bench::mode2);
    taps({1, 4, 6});
    EXPECT_TRUE(board->solved) << "tile 1 carries both marks";
    // Longer than a press's own wait, so that the box can finish opening and the modes and edges
    // go dark.
    wait(1.2f);
    EXPECT_EQ(Bench::box->current, 1);
    EXPECT_EQ(drawn(Bench::modeList) + drawn(Bench::modeGlowList), "0000");
    EXPECT_EQ(drawn(Bench::edgeList), "000000000");
    EXPECT_EQ(drawn(Bench::noughtHintList), "111") << "the hints keep their state";
    press(Bench::mode1);
    EXPECT_EQ(Bench::mode1->current, 0) << "a solved board takes no more presses";
}

TEST_F(XOBoards, ModesPickTheMarksAndTheirHints) {
    taps({2});
    EXPECT_EQ(drawn(Bench::crossList) + drawn(Bench::noughtList), std::string(18, '0')) << "no mode is down";

    press(Bench::mode1);
    EXPECT_EQ(drawn(Bench::edgeList), "111111111");
    EXPECT_EQ(drawn(Bench::crossHintList) + drawn(Bench::noughtHintList), "111000");
    EXPECT_EQ(drawn(Bench::modeGlowList), "10");
    // Tile 5 is tapped twice and ends dark, which leaves the cross on tile 2 alone.
    taps({2, 5, 5});
    EXPECT_EQ(drawn(Bench::crossList), "010000000") << "a second tap switches the cross back off";
    EXPECT_EQ(drawn(Bench::noughtList), "000000000");

    press(Bench::mode2);
    EXPECT_EQ(drawn(Bench::modeList), "01") << "the other mode comes up";
    EXPECT_EQ(drawn(Bench::edgeList), "111111111") << "the edges stay lit across the change";
    EXPECT_EQ(drawn(Bench::crossHintList) + drawn(Bench::noughtHintList), "000111");
    // Tile 2 already carries a cross; the nought joins it without replacing it, as the two marks
    // are kept apart.
    taps({2});
    EXPECT_EQ(drawn(Bench::crossList) + drawn(Bench::noughtList),
              "010000000"
              "010000000");

    // Pressing the mode that is already down lifts it, which returns the board to having no mode.
    press(Bench::mode2);
    EXPECT_EQ(drawn(Bench::modeList), "00");
    EXPECT_EQ(drawn(Bench::edgeList), "000000000") << "no mode is down any more";
    EXPECT_EQ(drawn(Bench::noughtHintList), "000");
}

}  // namespace
}  // namespace hx
