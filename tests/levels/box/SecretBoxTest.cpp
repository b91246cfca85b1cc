#include <fmt/format.h>

#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

constexpr const char* scene = "Level119";

// Side A: the lamps light in turn; a swipe towards one counts while it is fully lit.

Part lamp(int arm) {
    return Part("Ep0Led", arm);
}

int litLamp(int besides) {
    for (int arm = 0; arm < 4; ++arm) {
        if (arm != besides && lamp(arm)->current >= 1) return arm;
    }
    return -1;
}

/// The arms are down, left, up and right.
std::string towards(int arm) {
    return std::string(1, "DLUR"[arm]);
}

/// Swipes at each new lamp as it lights, `right` times, and then, if asked, once at a lamp that is dark.
Moves swipeLamps(int right, bool thenWrong = false) {
    return [=](Player& p) {
        int last = -1;
        for (int swipe = 0; swipe < right; ++swipe) {
            p.waitUntil("a lamp", [&] { return litLamp(last) >= 0; });
            last = litLamp(last);
            p.swipe(towards(last), 0.1f);
        }
        if (!thenWrong) return;
        p.waitUntil("a lamp", [&] { return litLamp(last) >= 0; });
        p.swipe(towards((litLamp(last) + 1) % 4), 0.1f);
    };
}

TEST(SwipeLamps, OnlyASwipeAtTheLitLampCountsAndAWrongOneStartsAgain) {
    // Twelve right count as fifteen steps of the light.
    checkMoves(scene, 0,
               {{"three right", swipeLamps(3), 3 / 15.0f},
                {"three right and one at a dark lamp", swipeLamps(3, true), 0},
                {"twelve in a row", swipeLamps(12), 1}});
}

TEST(SwipeLamps, TheLampsKeepTimeOnlyWhileTheSideIsInView) {
    Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.wait(8);
    for (int arm = 0; arm < 4; ++arm) EXPECT_EQ(lamp(arm)->current, 0) << arm;
    player.zoomTo("ASide");
    player.wait(0.3f);
    const int lit = litLamp(-1);
    ASSERT_GE(lit, 0);
    player.zoomTo("DSide");
    player.wait(3);
    for (int arm = 0; arm < 4; ++arm) EXPECT_EQ(lamp(arm)->current, arm == lit ? 1 : 0) << arm;
}

// Side D: a tap on one button and then on another passes a pip from the first to the second.

Moves pass(std::vector<std::pair<int, int>> pairs) {
    return [=](Player& p) {
        for (const auto& [from, to] : pairs) {
            p.tap(Part(fmt::format("Ep1Button{:02}", from)));
            p.tap(Part(fmt::format("Ep1Button{:02}", to)));
            p.wait(0.5f);
        }
    };
}

TEST(PassedPips, APipPassesUnlessTheFirstIsEmptyOrTheSecondFull) {
    // Buttons 10, 12 and 15 start right, out of sixteen that count as twenty steps.
    const Moves takeBack = [](Player& p) {
        p.tap("Ep1Button05");
        p.tap("Ep1Button05");
        p.wait(0.5f);
        pass({{1, 3}})(p);
    };
    const Moves whilePending = [](Player& p) {
        p.tap("Ep1Button01");
        p.tapQuickly("Ep1Button03");
        p.tapQuickly("Ep1Button07");
        p.wait(0.5f);
    };
    checkMoves(
        scene, 1,
        {{"three at the start", [](Player&) {}, 3 / 20.0f},
         {"one passed puts the second right", pass({{1, 3}}), 4 / 20.0f},
         {"from an empty button", pass({{2, 3}}), 3 / 20.0f},
         {"to a full button", pass({{0, 9}}), 3 / 20.0f},
         {"the first taken back before the second", takeBack, 4 / 20.0f},
         {"a third tap while the pair goes in is lost", whilePending, 4 / 20.0f},
         {"fifteen right never happen, fourteen do",
          pass({{0, 2}, {0, 2}, {0, 3}, {1, 6}, {4, 6}, {5, 7}, {8, 7}, {8, 11}, {9, 11}, {9, 13}}), 14 / 20.0f},
         {"all", pass({{0, 2}, {0, 2}, {0, 3}, {1, 6}, {4, 6}, {5, 7}, {8, 7}, {8, 11}, {9, 11}, {9, 13}, {1, 14}}),
          1}});
}

// Side C: the lever turns the cards; each step wants a group of buttons in on its face.

Moves front(std::vector<int> cards) {
    return [=](Player& p) {
        for (const int card : cards) p.tap(Part(fmt::format("Ep2Button{:02}", card)));
        p.wait(0.5f);
    };
}

Moves back(std::vector<int> cards) {
    return [=](Player& p) {
        for (const int card : cards) p.tap(Part(fmt::format("EpButton{:02}", card + 9)));
        p.wait(0.5f);
    };
}

Moves lever(float to) {
    return [=](Player& p) {
        p.slide("Ep2Lever", to);
        p.waitUntilStill("Ep2Rotator0");
    };
}

const std::vector<int> allCards{0, 1, 2, 3, 4, 5, 6, 7, 8};

TEST(FaceSteps, TheGreenButtonsOfEachFaceInTurnAndARedOneThrowsBack) {
    const Moves firstStep = front(allCards);
    const Moves secondStep = inTurn({firstStep, lever(1), back({2, 3, 5, 7, 8})});
    checkMoves(scene, 2,
               {{"the lever alone turns the cards", lever(1), 0},
                {"every front button in, the lever at its start", firstStep, 1 / 6.0f},
                {"all but one in", front({0, 1, 2, 3, 4, 5, 6, 7}), 0},
                {"the back's green ones", secondStep, 2 / 6.0f},
                {"a red one on the back", inTurn({firstStep, lever(1), back({0})}), 0},
                {"the group in, but the lever still at the back", inTurn({secondStep, back({})}), 2 / 6.0f},
                {"every step",
                 inTurn({secondStep, lever(0), front({2, 3, 7, 8}), lever(1), back({2, 3, 7}), lever(0), front({2, 7}),
                         lever(1), back({7})}),
                 1}});
}

TEST(FaceSteps, ARedButtonSendsTheLeverAndTheCardsBackAndTheFaceBelowTakesNoTouch) {
    Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("CSide");
    EXPECT_FALSE(Part("EpButton09")->usable);
    front(allCards)(player);
    lever(1)(player);
    EXPECT_FALSE(Part("Ep2Button00")->usable);
    EXPECT_TRUE(Part("EpButton09")->usable);
    // Green on the back beside the cards of the group, red beside the others.
    for (int card = 0; card < 9; ++card) {
        const bool due = card == 2 || card == 3 || card == 5 || card == 7 || card == 8;
        EXPECT_EQ(Part(fmt::format("Ep2ButtBLightGreen{:02}", card + 9))->visible, due) << card;
        EXPECT_EQ(Part(fmt::format("Ep2ButtBLightRed{:02}", card + 9))->visible, !due) << card;
    }
    back({0})(player);
    player.waitUntilStill("Ep2Rotator0");
    EXPECT_EQ(Part("Ep2Lever")->current, 0);
    EXPECT_EQ(Part("Ep2Rotator0")->current, 0);
    for (int card = 0; card < 9; ++card) {
        EXPECT_EQ(Part(fmt::format("EpButton{:02}", card + 9))->current, 1) << card;
        EXPECT_TRUE(Part(fmt::format("Ep2ButtBLightGreen{:02}", card))->visible) << card;
    }
}

// Side B: the pawn's button carries it round, the skull's pushes the killer off the ring.

Moves holdPawn(float seconds) {
    return [=](Player& p) { p.hold("Ep3Button0", seconds); };
}

Moves pushKiller(float seconds) {
    return [=](Player& p) { p.hold("Ep3Button1", seconds); };
}

/// The killer takes five seconds to its end; the pawn about ten from its start to the flag.
constexpr float killerRun = 5;

TEST(ChaseRun, TheKillerMustBePushedAllTheWayFirst) {
    checkMoves(scene, 3,
               {{"the pawn alone meets the killer at rest", holdPawn(12), 0, 1},
                {"the killer pushed part of the way comes back in time", inTurn({pushKiller(3), holdPawn(12)}), 0, 1},
                {"the pawn falls back while the killer is pushed", inTurn({holdPawn(2), pushKiller(1), waits(4)}), 0},
                {"pushed a quarter second short of its end", inTurn({pushKiller(killerRun - 0.25f), holdPawn(11)}), 1},
                {"pushed to its end", inTurn({pushKiller(killerRun + 0.5f), holdPawn(11)}), 1}});
}

TEST(ChaseRun, APawnHeldOnWinsWithAQuarterSecondToSpare) {
    // The pawn leaves the killer's reach on the ring before the killer, let go as its push ends, comes back within
    // reach of where the pawn stood a quarter of a second earlier.
    Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("BSide");
    std::vector<Vec3> trail;
    bool running = false;
    game.afterStep = [&] {
        if (!running) return;
        trail.push_back(Part("Empty").position());
        const Vec3 earlier = trail[std::max<int>(std::ssize(trail) - 16, 0)];
        ASSERT_FALSE(LevelBase::closeEnough(Part("KillerEmpty").position(), earlier, 0.05f));
    };
    pushKiller(killerRun - 0.25f)(player);
    running = true;
    player.holdUntil("Ep3Button0", [] { return Part("Ep3Rotator")->current >= 1; });
    EXPECT_EQ(Part("Ep3Rotator")->current, 1);
    player.wait(1);
    EXPECT_TRUE(HexcrateUtils::puzzleFinished[3]);
}

// The level.

TEST(SecretBox, StartsWithItsOwnProgressAndFinishesItselfAfterItsEnding) {
    Playthrough game({scene});
    Player player(game);
    player.wait(6);
    // Buttons 10, 12 and 15 stand right from the start.
    EXPECT_NEAR(Part("FrameLight1")->current, 0.15f, 0.001f);
    EXPECT_EQ(Part("FrameLight0")->current, 0);
    EXPECT_FALSE(LevelBase::levelCompleted);
    for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp})
        game.post({.type = type, .key = Key::K});
    player.wait(1);
    EXPECT_TRUE(HexcrateUtils::endingStarted);
    EXPECT_GT(Part("top")->current, 0);
    EXPECT_FALSE(LevelBase::levelCompleted);
    player.wait(5.5f);
    EXPECT_TRUE(LevelBase::levelCompleted);
    EXPECT_TRUE(PlayerSave::current->secretFinished);
    // The shards stay in their frame, and the percentages are what the puzzles give.
    EXPECT_EQ(Part("GemShard0")->current, 0);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

}  // namespace
}  // namespace hx
