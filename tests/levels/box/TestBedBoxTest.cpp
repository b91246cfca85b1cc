#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "playtest/Solutions.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(TwoButtonCode, WithTheReadingsApartAPressThatBreaksOneGoesOnInTheOther) {
    // The code is 0 1 1 0 0 0 1 0, with the moon as the nought or as the one.
    checkMoves("Level41", 2,
               {{"the moon as the nought", taps("p60Button", {0, 1, 1, 0, 0, 0, 1, 0}), 1},
                {"the moon as the one", taps("p60Button", {1, 0, 0, 1, 1, 1, 0, 1}), 1},
                {"three right", taps("p60Button", {0, 1, 1}), 3 / 8.0f},
                {"a wrong press clears both", taps("p60Button", {0, 0}), 0},
                // The third press breaks the first reading, and is the other's second digit.
                {"broken, and finished the other way", taps("p60Button", {0, 1, 0, 0, 1, 1, 1, 0, 1}), 1}});
}

TEST(HoldDial, WithoutTheLockALaterOverrunUndoesTheSolvedPuzzle) {
    const auto release = [](float stop) {
        return [=](Player& p) {
            p.waitUntil("the needle back", [] { return Part("p59DialRotator")->current < 0.01f; });
            p.holdUntil("p59RndButton0", [=] { return Part("p59DialRotator")->current >= stop - 0.03f; });
        };
    };
    const Moves solve = inTurn(
        {release(0.2f), release(0.4f), release(0.4f), release(0.4f), release(0.6f), release(0.8f), release(0.8f)});
    Playthrough game({"Level41"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    solve(player);
    player.wait(2);
    EXPECT_TRUE(HexcrateUtils::puzzleFinished[1]);
    EXPECT_NEAR(Part("FrameLight1")->current, 1, 0.001f);
    player.zoomTo("DSide");
    release(0.2f)(player);
    player.wait(2);
    // The box rules keep it finished; the light shows where the counts stand.
    EXPECT_TRUE(HexcrateUtils::puzzleFinished[1]);
    EXPECT_NEAR(Part("FrameLight1")->current, 0, 0.001f);
}

struct Campaign {
    PlayerSave::ByteArray<PlayerSave::MAX_LEVELS> levels, notes;
    PlayerSave::ByteArray<PlayerSave::MAX_LEVELS * 3> gems;
    PlayerSave::ByteArray<PlayerSave::JIGSAW_COUNT> pieces;
    PlayerSave::ByteArray<6> pictures;
    bool operator==(const Campaign&) const = default;

    static Campaign now() {
        const PlayerSave& save = *PlayerSave::current;
        return {save.levelsFinished, save.notesCollected, save.gemsCollected, save.jigsawCollected,
                save.jigsawPuzzleDone};
    }
};

TEST(TestBedBox, ItsCrankStaysInOnceAllIsSolvedAndItsEndingWritesNoProgress) {
    Playthrough game({"Level41"});
    Player player(game);
    const Campaign before = Campaign::now();
    Solutions::play("Level41", player);
    player.wait(5);
    EXPECT_EQ(Part("handle0")->current, 0);
    EXPECT_FALSE(LevelBase::levelCompleted);
    // Only the debug panel's switch plays the ending, which at a position that no pack lists finishes the level and
    // records nothing.
    GameDebug::endingToggle = true;
    player.waitUntil(
        "the level to end", [] { return LevelBase::levelCompleted; }, 12);
    EXPECT_EQ(Campaign::now(), before);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

}  // namespace
}  // namespace hx
