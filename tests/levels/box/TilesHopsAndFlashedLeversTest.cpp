#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

// The place in which each tile of the sixteen starts.
const std::vector<int> tileStart{6, 10, 0, 14, 4, 11, 7, 2, 5, 8, 3, 13, 1, 9, 12, 15};

/// Swaps that bring every tile to the place that `homes` gives it, one tile at a time.
Moves sortTiles(std::vector<int> homes) {
    return [=](Player& p) {
        std::vector<int> slots = tileStart;
        for (int tile = 0; tile < 16; ++tile) {
            if (slots[tile] == homes[tile]) continue;
            const int other = static_cast<int>(std::ranges::find(slots, homes[tile]) - slots.begin());
            p.swap(fmt::format("p178_Tile{:02}", tile), fmt::format("p178_Tile{:02}", other));
            std::swap(slots[tile], slots[other]);
        }
    };
}

std::vector<int> homesWith(std::initializer_list<std::pair<int, int>> exchanged) {
    std::vector<int> homes(16);
    for (int tile = 0; tile < 16; ++tile) homes[tile] = tile;
    for (const auto& [a, b] : exchanged) std::swap(homes[a], homes[b]);
    return homes;
}

// Tiles 06 and 13 look alike, so either may stand in the other's place.
TEST(SwapTiles, TwinsCountInEachOthersHomes) {
    const Moves sortedAndLocked = [](Player& p) {
        sortTiles(homesWith({}))(p);
        p.wait(2);
        EXPECT_FALSE(Part("p178_Lever0")->usable) << "the lever is locked once the tiles are home";
    };
    checkMoves("Level114", 0,
               {{"untouched: two tiles at home", waits(1), 2 / 20.0f},
                {"every tile home", sortedAndLocked, 1},
                {"the twins crossed", sortTiles(homesWith({{6, 13}})), 1},
                {"the twins crossed and two others", sortTiles(homesWith({{6, 13}, {0, 1}})), 14 / 20.0f},
                {"one twin in the other's home", sortTiles(homesWith({{6, 13}, {13, 0}})), 14 / 20.0f},
                {"two that are not twins crossed", sortTiles(homesWith({{5, 9}})), 14 / 20.0f}});
}

// The hop board's buttons, by the way that they move the walker.
constexpr int left = 0, up = 1, right = 2, down = 3;

/// Each hop held for the middle of its second: half a second for one cell, and so on.
Moves hops(std::vector<std::pair<int, int>> moves) {
    return [=](Player& p) {
        for (const auto& [button, cells] : moves) {
            p.hold(Part("p179_Button", button), cells - 0.5f);
            p.wait(0.8f);
        }
    };
}

// A hop is a cell longer for every whole second held, up to three; landing leaves its cap three bulbs less the hop,
// and a red cell sends the walker back. Eight red cells are right from the start.
TEST(HeldHops, LongerHopsLeaveTheirLengthOnTheCapsAndRedCellsSendBack) {
    const Moves backFromRed = [](Player& p) {
        hops({{right, 2}})(p);
        EXPECT_LT(distance(Part("p179_Player").position(), Part("p179_PlayerLoc00").position()), 0.001f);
        EXPECT_FALSE(Part("p179Red1")->visible) << "the lamp goes out once the walker is back";
        EXPECT_NEAR(Part("p179_LightCap02")->current, 1, 0.001f) << "a red cell keeps its cap";
    };
    // The lamp burns only while the walker is on its way back: the finger is lifted by hand, so that no pause of the
    // player's hides it.
    const Moves redLampWhileBack = [](Player& p) {
        p.grab(Part("p179_Button", right));
        p.wait(1.5f);
        p.fingerUp();
        bool shown = false;
        for (int frame = 0; frame < 60; ++frame, p.waitFrame()) shown = shown || Part("p179Red1")->visible;
        EXPECT_TRUE(shown);
    };
    const Moves reset = [](Player& p) {
        hops({{right, 3}, {down, 2}})(p);
        p.tap("p179_ResButton0");
        p.wait(1);
        EXPECT_LT(distance(Part("p179_Player").position(), Part("p179_PlayerLoc00").position()), 0.001f);
    };
    checkMoves(
        "Level114", 1,
        {{"untouched", waits(1), 8 / 20.0f},
         {"three cells onto a cap that wants none", hops({{right, 3}}), 9 / 20.0f},
         {"five seconds still hop three", inTurn({[](Player& p) { p.hold(Part("p179_Button", right), 5); }, waits(1)}),
          9 / 20.0f},
         {"two cells onto a red cell, and back", backFromRed, 8 / 20.0f},
         {"the red lamp while it walks back", redLampWhileBack, 8 / 20.0f},
         {"off the board, and the next press is taken", hops({{left, 1}, {up, 2}, {right, 3}}), 9 / 20.0f},
         {"a cap set wrong, then right", hops({{right, 3}, {down, 1}, {down, 1}, {down, 1}, {up, 2}}), 11 / 20.0f},
         {"the reset puts the caps back", reset, 8 / 20.0f},
         {"the hops of the walkthrough",
          hops({{right, 3},
                {left, 2},
                {down, 3},
                {up, 3},
                {down, 1},
                {right, 2},
                {left, 2},
                {down, 2},
                {right, 2},
                {up, 1},
                {left, 3}}),
          1}});
}

// The lamps show the pattern due only while the flash lever springs back and a moment after; the levers move the
// sequence on by matching it, whether or not it was shown.
TEST(FlashedLevers, LeversSetToThePatternDueMoveTheSequenceOn) {
    const auto lit = [] {
        std::vector<int> lamps;
        for (int k = 0; k < 3; ++k) lamps.push_back(Part("p89_Led", k)->current > 0.5f);
        return lamps;
    };
    // Pulled by hand and let go, as the player's slide waits for the lever to settle.
    const auto pullAndLetGo = [](Player& p) {
        const Vec2 knob = sight::pixelOf(LevelBase::getPosition(Part("p89_Lever0").get()));
        p.fingerDown(knob);
        p.waitFrame();
        p.fingerGlide(knob - Vec2(0, 400), 0.4f);
        p.fingerUp();
    };
    const Moves flash = [=](Player& p) {
        pullAndLetGo(p);
        p.wait(0.3f);
        EXPECT_EQ(lit(), (std::vector<int>{1, 1, 1})) << "the first step's pattern";
        p.wait(1.5f);
        for (int k = 1; k <= 3; ++k) p.slide(fmt::format("p89_Lever{}", k), 1);
        pullAndLetGo(p);
        p.wait(0.3f);
        EXPECT_EQ(lit(), (std::vector<int>{0, 1, 0})) << "the second step's pattern";
        p.wait(1.5f);
        EXPECT_EQ(lit(), (std::vector<int>{0, 0, 0}));
    };
    const auto steps = [](std::vector<std::vector<float>> patterns) {
        return [=](Player& p) {
            for (const auto& pattern : patterns) {
                for (int k = 0; k < 3; ++k) p.slide(fmt::format("p89_Lever{}", k + 1), pattern[k]);
            }
        };
    };
    const Moves lockedAndDark = [=](Player& p) {
        steps({{1, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 1}})(p);
        p.wait(0.4f);
        EXPECT_EQ(lit(), (std::vector<int>{0, 0, 0}));
        for (int k = 0; k < 4; ++k) EXPECT_FALSE(Part("p89_Lever", k)->usable);
    };
    checkMoves("Level114", 2,
               {{"untouched", waits(1), 0},
                {"the first pattern, unshown", steps({{1, 1, 1}}), 1 / 4.0f},
                {"a later pattern first", steps({{0, 1, 0}}), 0},
                {"the flash shows the pattern due", flash, 1 / 4.0f},
                {"two patterns, then a wrong one", steps({{1, 1, 1}, {0, 1, 0}, {0, 1, 1}}), 2 / 4.0f},
                {"all four, then locked and dark", lockedAndDark, 1}});
}

// The last lever of the sequence is taken out of the finger while it is dragged. The next grab, of the tile lever on
// another side, must start from where it is taken.
TEST(FlashedLevers, AGrabAfterTheLockStartsFromTheNewGrip) {
    Playthrough game({"Level114"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player p(game);
    p.zoomTo("CSide");
    for (const auto& [lever, place] : std::vector<std::pair<const char*, float>>{{"p89_Lever1", 1},
                                                                                 {"p89_Lever2", 1},
                                                                                 {"p89_Lever3", 1},
                                                                                 {"p89_Lever1", 0},
                                                                                 {"p89_Lever3", 0},
                                                                                 {"p89_Lever1", 1},
                                                                                 {"p89_Lever2", 0}}) {
        p.slide(lever, place);
    }
    const Element* last = Part("p89_Lever3").get();
    const Vec2 grip = sight::pixelOf(LevelBase::getPosition(last)) + Vec2(0, 20);
    p.fingerDown(grip);
    p.waitFrame();
    p.fingerGlide(grip + Vec2(0, 400), 0.6f);
    EXPECT_FALSE(last->focused);
    p.fingerUp();
    p.wait(3);
    p.zoomTo("ASide");
    const Element* tileLever = Part("p178_Lever0").get();
    const Vec2 middle = sight::pixelOf(LevelBase::getPosition(tileLever));
    p.fingerDown(middle);
    p.waitFrame();
    p.fingerGlide(middle + Vec2(0, 3), 0.1f);
    EXPECT_NEAR(tileLever->current, 0, 0.04f);
    p.fingerUp();
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

}  // namespace
}  // namespace hx
