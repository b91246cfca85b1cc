#include "framework/LevelBase.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// How far the turning window is past place `place` of six, in turns, from -0.5 to 0.5.
float pastPlace(int place) {
    return std::fmod(Part("p173MaskRotator")->current - static_cast<float>(place) / 6 + 1.5f, 1.0f) - 0.5f;
}

/// Waits until the window nears the place, then holds the button for as long as the window takes, at a turn in five
/// seconds, to come `past` beyond the place's middle; it stops short once the last place counts.
Moves holdAt(int place, float past = 0.02f) {
    return [=](Player& p) {
        p.waitUntil("the window nearing its place",
                    [&] { return pastPlace(place) > -0.06f && pastPlace(place) < -0.03f; });
        p.hold("p173PnHButton0", (past - pastPlace(place)) * 5);
    };
}

TEST(MaskStops, TurningAloneCountsEachPlaceHeldInItsTurn) {
    // The places in the order of holding: 4, 2, 1, 0, 5, 3. A place reaches from 1/12 before its middle to 1/12 after.
    checkMoves("Level110", 0,
               {{"held at a place out of turn", holdAt(0), 0},
                {"held at the first place", holdAt(4), 1 / 6.0f},
                {"held again at the place just counted", inTurn({holdAt(4), holdAt(4)}), 1 / 6.0f},
                {"held on into the next place", holdAt(4, 0.1f), 0},
                {"out of turn after a count", inTurn({holdAt(4), holdAt(0)}), 0},
                {"two in turn", inTurn({holdAt(4), holdAt(2)}), 2 / 6.0f},
                {"all in turn", inTurn({holdAt(4), holdAt(2), holdAt(1), holdAt(0), holdAt(5), holdAt(3)}), 1}});
}

TEST(MaskStops, TurnsOnlyWhileItsSideIsInView) {
    Playthrough game({"Level110"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.wait(2);
    EXPECT_EQ(Part("p173MaskRotator")->current, 0) << "before the side is chosen";
    player.zoomTo("ASide");
    player.wait(1);
    const float turned = Part("p173MaskRotator")->current;
    EXPECT_GT(turned, 0.1f);
    player.backOut();
    player.zoomTo("DSide");
    const float away = Part("p173MaskRotator")->current;
    player.wait(2);
    EXPECT_EQ(Part("p173MaskRotator")->current, away);
}

/// Holds the count button until that many count lamps are lit, then pulls the lever through.
Moves drop(int lamps) {
    return [=](Player& p) {
        const auto lit = [] {
            int n = 0;
            for (int k = 0; k < 6; ++k) n += Part("p161Led", k)->current > 0.5f ? 1 : 0;
            return n;
        };
        if (lit() != lamps) p.holdUntil("p161Button0", [&] { return lit() == lamps; });
        p.slide("p161Lever", 1);
        p.wait(0.6f);
    };
}

TEST(ColumnDrops, GreenWhereWantedRedElsewhere) {
    // Columns 0 to 5 want 4, 3, 6, 2, 5 and 3 lamps; drops fill column 5 first. Of 28 steps, the 23 green lamps bring
    // one each and the last of them the rest; each red lamp takes one back.
    checkMoves("Level110", 1,
               {{"a drop with no lamp lit", drop(0), 0},
                {"three into the last column", drop(3), 3 / 28.0f},
                {"one too many there", drop(4), 2 / 28.0f},
                {"nothing below zero: six, one, then six into column 3", inTurn({drop(6), drop(1), drop(6)}), 0},
                {"six into column 3: two green, four red", inTurn({drop(3), drop(5), drop(6)}), 6 / 28.0f},
                {"the reset takes the last column back", inTurn({drop(3), drop(5), tap("p161ResButton0")}), 3 / 28.0f},
                {"a reset with every column empty", tap("p161ResButton0"), 0},
                {"the count wraps past six to none", inTurn({drop(6), drop(0), drop(3)}), 3 / 28.0f},
                {"every star green", inTurn({drop(3), drop(5), drop(2), drop(6), drop(3), drop(4)}), 1}});
}

// At the end of a pull the lever takes itself out of the finger, so the drag never sees its end. The next grab must
// not reuse the old grip: the lever, run back home, would jump by the distance at which the first grab took it.
TEST(ColumnDrops, APullAfterTheLeverLetGoStartsFromTheNewGrip) {
    Playthrough game({"Level110"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player p(game);
    p.zoomTo("DSide");
    const Element* lever = Part("p161Lever").get();
    const auto pixel = [&] { return sight::pixelOf(LevelBase::getPosition(lever)); };
    const Vec2 aboveTheMiddle = pixel() + Vec2(0, 25);
    p.fingerDown(aboveTheMiddle);
    p.waitFrame();
    p.fingerGlide(aboveTheMiddle - Vec2(0, 500), 0.6f);
    EXPECT_FALSE(lever->focused);
    p.fingerUp();
    p.wait(1);
    ASSERT_EQ(lever->current, 0) << "it runs back home once let go";
    const Vec2 middle = pixel();
    p.fingerDown(middle);
    p.waitFrame();
    p.fingerGlide(middle - Vec2(0, 3), 0.1f);
    EXPECT_NEAR(lever->current, 0, 0.04f);
    p.fingerUp();
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

TEST(ButtonPath, LatticeInOneStroke) {
    checkMoves("Level110", 2,
               {{"one button only marks the start", taps("p168Button", {3}), 0},
                {"two buttons not joined", taps("p168Button", {0, 9}), 0, 1},
                {"back along a lit path", taps("p168Button", {0, 1, 0}), 0, 1},
                {"one path", taps("p168Button", {3, 1}), 1 / 17.0f},
                {"the whole stroke", taps("p168Button", {3, 1, 0, 2, 1, 4, 3, 7, 4, 5, 2, 6, 5, 8, 7, 9, 8, 6}), 1}});
}

}  // namespace
}  // namespace hx
