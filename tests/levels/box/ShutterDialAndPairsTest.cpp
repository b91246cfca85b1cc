/*
 * Pumps a shutter open to reach the code buttons behind it, kicks a dial until it rests on its
 * star and matches pairs of hidden tiles. The shutter sinks all the time, so pumping, waiting and
 * pressing must come in the given order and within the given times. Separate playthroughs look at
 * what progress alone cannot show, such as how far the shutter stands open and which faces are
 * visible.
 */
#include "LevelBase96.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Whole strokes of a shutter's lever, quick ones, from its rest at the top of its slot past its foot and back.
Moves pump(int lever, int strokes) {
    return [=](Player& p) {
        const Part knob("p58Lever", lever), frame("p58LeverFrame", lever);
        // The frame's centre is halfway along the slot, so the foot is the top mirrored in it:
        // with the top at 100 and the centre at 160, the foot is at 220.
        const Vec2 top = sight::pixelOf(knob.position()), foot = 2.0f * sight::pixelOf(frame.position()) - top;
        p.grab(knob);
        for (int k = 0; k < strokes; ++k) {
            // The finger overshoots the foot by 0.3 of the slot and the top by 0.15, so each
            // stroke covers the full slot even if the knob trails a little.
            p.fingerGlide(foot + (foot - top) * 0.3f, 0.25f);
            p.fingerGlide(top - (foot - top) * 0.15f, 0.25f);
        }
        p.release();
    };
}

// One lever alone, however long it is pumped, uncovers only buttons 2 and 3, so both are needed.
// The shutter sinks while the second lever is worked, and the first gets one more stroke at the
// end.
const Moves pumpBoth = inTurn({pump(0, 4), pump(1, 4), pump(0, 1)});

Moves expectInReach(std::vector<bool> buttons) {
    return [=](Player&) {
        for (int i = 0; i < std::ssize(buttons); ++i) {
            EXPECT_EQ(Part("p58Button", i)->usable, buttons[i]) << "button " << i;
        }
    };
}

// The code is 1, 2, 3, 0. A wrong press clears it, so in {1, 3, 1, 2} only the last two count,
// giving 0.5. Sinking does not clear it: after four seconds button 0 is covered again, but three
// presses are still held and pumping back up lets the last one finish.
TEST(PumpedDoor, OpensAsFarAsBothLeversChargeItAndTakesTheCodeBehind) {
    const Moves code = taps("p58Button", {1, 2, 3, 0});
    checkMoves(
        "Level96", 0,
        {{"one lever, pumped on and on", inTurn({pump(0, 8), expectInReach({false, false, true, true})}), 0},
         {"both levers", inTurn({pumpBoth, expectInReach({true, true, true, true})}), 0},
         {"both levers, and the code", inTurn({pumpBoth, code}), 1},
         {"a button twice", inTurn({pumpBoth, taps("p58Button", {1, 2, 2, 3, 0})}), 0},
         {"a mistake, then the start again", inTurn({pumpBoth, taps("p58Button", {1, 3, 1, 2})}), 0.5f},
         {"left to sink", inTurn({pumpBoth, waits(4), expectInReach({false, false, true, true})}), 0},
         {"left to sink further", inTurn({pumpBoth, waits(9), expectInReach({false, false, false, false})}), 0},
         {"half the code, a lever, and the rest",
          inTurn({pumpBoth, taps("p58Button", {1, 2, 3}), waits(4), pump(0, 4), pump(1, 4), tap("p58Button0")}), 1}});
}

TEST(PumpedDoor, PullingALeverBackLowersNothing) {
    Playthrough game({"Level96"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("ASide");
    const Vec2 top = sight::pixelOf(Part("p58Lever0").position());
    player.grab("p58Lever0");
    player.fingerGlide(2.0f * sight::pixelOf(Part("p58LeverFrame0").position()) - top, 0.3f);
    const float open = Part("p58Door")->current;
    EXPECT_NEAR(open, 0.15f, 0.02f);
    // Back up slowly: the shutter sinks only as it always does.
    player.fingerGlide(top, 2);
    // The shutter sinks 0.05 a second, so two seconds of pulling back take it from about 0.15 to
    // 0.05 and no lower.
    EXPECT_NEAR(Part("p58Door")->current, open - 0.05f * 2, 0.01f);
}

Moves pressesFromRest(int presses) {
    return [=](Player& p) {
        for (int k = 0; k < presses; ++k) {
            p.tap("p140Button0");
            // Long enough for the dial to stop, so that every press is a kick from rest; a kick
            // while it coasts is a case of its own.
            p.wait(1.8f);
        }
    };
}

TEST(CoastingDial, RestsOnItsStarAfterThirteenKicksFromRest) {
    checkMoves("Level96", 1,
               {{"untouched", waits(2), 0},
                {"twelve presses from rest", pressesFromRest(12), 0},
                {"thirteen", pressesFromRest(13), 1},
                {"and one more, which the dial ignores", pressesFromRest(14), 1},
                {"kicked again while it coasts", inTurn({tap("p140Button0"), waits(0.5f), pressesFromRest(1)}), 0}});
}

TEST(PeekPairs, SettleOnlyTwoOfAKindPickedInARow) {
    const Moves holdPeek = [](Player& p) {
        p.grab("p45Button");
        p.wait(1);
        // Zero is face up and 0.5 face down, for peeking and picking alike.
        for (const int tile : {0, 1, 2}) EXPECT_NEAR(Part(fmt::format("p45Tile{:02}", tile))->current, 0, 0.001f);
        p.release();
        p.wait(1);
        for (const int tile : {0, 1, 2}) EXPECT_NEAR(Part(fmt::format("p45Tile{:02}", tile))->current, 0.5f, 0.001f);
    };
    // Each value's two tiles, in the order of the values.
    const std::vector<int> everyPair{0, 10, 1, 3, 2, 13, 4, 7, 5, 15, 6, 12, 8, 11, 9, 17, 14, 18, 16, 19};
    const auto pairsOf = [](std::vector<int> tiles) {
        std::vector<int> taps;
        // Puts a rest after each pair, so {0, 10, 1, 3} becomes 0, 10, rest, 1, 3, rest. Without
        // it the next tap would fall while two tiles are still being judged and be lost. The list
        // must have an even length, since tiles are read two at a time.
        for (size_t k = 0; k < tiles.size(); k += 2) taps.insert(taps.end(), {tiles[k], tiles[k + 1], rest});
        return taps;
    };
    // Twenty tiles make a pair worth 2/20. In {0, 1, 3} tiles 1 and 3 do belong together, but 3 is
    // tapped while 0 and 1 are being judged, so nothing settles. Tapping 0 twice neither pairs it
    // with itself nor drops the pick, and 10 still completes the pair.
    checkMoves("Level96", 2,
               {{"a pair", taps("p45Tile", {0, 10}, 2), 2 / 20.f},
                {"a pair, the later tile first", taps("p45Tile", {10, 0}, 2), 2 / 20.f},
                {"two of a kind", taps("p45Tile", {0, 1, rest}, 2), 0},
                {"the picked tile again", taps("p45Tile", {0, 0, rest, 10}, 2), 2 / 20.f},
                {"a third while two are judged", taps("p45Tile", {0, 1, 3, rest}, 2), 0},
                {"a settled tile again", taps("p45Tile", {0, 10, rest, 0, 1, rest}, 2), 2 / 20.f},
                {"held, all turn up, and back down", holdPeek, 0},
                {"every pair", taps("p45Tile", pairsOf(everyPair), 2), 1}});
}

TEST(PeekPairs, ShowMismatchesAndKeepSettledTilesUpUnderTheButton) {
    Playthrough game({"Level96"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("CSide");
    taps("p45Tile", {0, 10, rest, 1, 2}, 2)(player);
    // The mismatch is read while its red faces show; 1.5 seconds later they must be gone.
    player.wait(0.7f);
    EXPECT_TRUE(Part("p45Red01")->visible && Part("p45Red02")->visible);
    EXPECT_FALSE(Part("p45White01")->visible);
    player.wait(1.5f);
    EXPECT_FALSE(Part("p45Red01")->visible || Part("p45Red02")->visible || Part("p45White02")->visible);
    // The settled pair shows its picked faces for good, face up, whatever the button does.
    player.hold("p45Button", 1);
    // Lets the unsettled tiles turn down again, so that tile 1 at 0.5 stands against the settled
    // tile 0 at 0.
    player.wait(1);
    EXPECT_TRUE(Part("p45White00")->visible && Part("p45White10")->visible);
    EXPECT_EQ(Part("p45Tile00")->current, 0);
    EXPECT_EQ(Part("p45Tile01")->current, 0.5f);
}

}  // namespace
}  // namespace hx
