#include <gtest/gtest.h>

#include "boxgame/HexcrateUtils.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "game/GameDebug.h"
#include "playtest/Player.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

using Rules = HexcrateUtils;
using Check = std::function<void(Player&)>;

/// Turns a crank from its side's close-up: ★ on side B, ☾ on side D.
Check turns(const char* crank, float change) {
    return [=](Player& p) {
        p.zoomTo(std::string_view(crank) == "handle" ? "BSide" : "DSide");
        p.turnBy(crank, change);
        p.wait(1.5f);
    };
}

Check grabs(const char* crank) {
    return [=](Player& p) {
        p.zoomTo(std::string_view(crank) == "handle" ? "BSide" : "DSide");
        p.hold(crank, 0.3f);
        p.wait(0.5f);
    };
}

Check stands(const char* part, float current) {
    return [=](Player&) { EXPECT_NEAR(Part(part)->current, current, 0.001f) << part; };
}

struct CrankCase {
    const char* what;
    std::vector<Check> moves;
    bool opens;
};

/// Plays each case from a fresh start of the box, undisturbed by shakes or horror events.
void checkCranks(const char* scene, std::initializer_list<CrankCase> cases) {
    for (const CrankCase& each : cases) {
        SCOPED_TRACE(each.what);
        Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player player(game);
        for (const Check& move : each.moves) move(player);
        player.wait(1);
        EXPECT_EQ(Rules::endingStarted, each.opens);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

TEST(CrankCombination, BothCranksAtTheEndsOfTheirOneTurn) {
    checkCranks("Level33", {{"one crank at its end is not enough", {turns("handle", 1), stands("handle", 1)}, false},
                            {"let go short of halfway, a crank runs back to its start",
                             {turns("handle", 0.4f), stands("handle", 0), stands("HandleFill", 0)},
                             false},
                            {"let go past halfway, it runs on to its end, which counts",
                             {turns("handle2", 0.6f), stands("HandleFill2", 1), turns("handle", 1)},
                             true},
                            {"turned back from its end, it no longer counts",
                             {turns("handle", 1), turns("handle", -0.6f), turns("handle2", 1)},
                             false}});
}

TEST(CrankCombination, EachCrankLetGoOnItsOwnCount) {
    // ★ wants 3 turns, anticlockwise; ☾ wants 2, clockwise. A count passes within half a turn.
    checkCranks("Level34",
                {{"a count half a turn short is still near enough",
                  {turns("handle", 2.6f), stands("Light0", 1), stands("handle", 0)},
                  false},
                 {"further off it is not", {turns("handle", 2.4f), stands("Light0", 0)}, false},
                 {"turned backwards the count falls below zero, which the other rider shows",
                  {turns("handle2", -1), stands("HandleFill0", 1), stands("HandleFill2", 0), stands("CountNeedle2", 0)},
                  false},
                 {"a miss can be made good", {turns("handle2", 1), turns("handle2", 1), turns("handle", 3)}, true},
                 {"a crank that has passed keeps its lamp when it is turned on",
                  {turns("handle", 3), turns("handle", 1), stands("Light0", 1), turns("handle2", 2)},
                  true},
                 {"either order opens", {turns("handle2", 2), turns("handle", 3)}, true}});
}

TEST(CrankCombination, ReleasesInTheirOrder) {
    // ★ to ½, ☾ to ¾, ★ to 1¼. A release passes within an eighth of a turn; the counts are never reset.
    const Check star = turns("handle", 0.5f), moon = turns("handle2", 0.75f), lastStar = turns("handle", 0.75f);
    checkCranks("Level35",
                {{"all three in turn", {star, moon, lastStar}, true},
                 {"an eighth of a turn off is too far", {turns("handle", 0.64f), moon, turns("handle", 0.61f)}, false},
                 {"a little nearer will do, and the crank then runs to its quarter",
                  {turns("handle", 0.61f), stands("handle", 0.5f), moon, lastStar},
                  true},
                 {"the wrong crank spoils the try, which puts out the lamps of the right releases beside both cranks",
                  {star, moon, stands("StepLamp0", 1), stands("StepLamp4", 1), stands("StepLamp2", 0), grabs("handle2"),
                   stands("StepLamp0", 0), stands("StepLamp3", 0), lastStar},
                  false},
                 {"so does the same crank twice", {star, grabs("handle"), moon, lastStar}, false},
                 {"a spoilt try starts again at the first step, and the counts go on from where they stand",
                  {moon, star, grabs("handle2"), lastStar},
                  true}});
}

/// The fields of the save that the campaign's progress is kept in.
auto campaignFields(const PlayerSave& save) {
    return std::tie(save.levelsFinished, save.gemsCollected, save.jigsawCollected, save.jigsawPuzzleDone,
                    save.secretFinished, save.endingFinished);
}

class UnlistedCrankBox : public testing::TestWithParam<const char*> {};

// A box's ending leaves its flag set for the rest of the run. Each of these boxes must still open, and its ending
// finish the level, when it is started from the scene list after another box's ending; and it must leave the
// campaign's progress as it found it.
TEST_P(UnlistedCrankBox, EndsTheLevelAfterAnEarlierEndingAndRecordsNothing) {
    const std::string scene = GetParam();
    Playthrough game({"Level51"});
    Player player(game);
    player.waitUntilFree();
    Game::endingToggle = true;
    player.waitUntil(
        "the first box to be finished", [] { return LevelBase::levelCompleted; }, 10);
    ASSERT_TRUE(Rules::endingStarted);
    // As the scene list starts a box.
    Scenes::load(scene);
    player.waitUntil(
        "the box", [&] { return Scenes::activeName() == scene; }, 3);
    player.waitUntil("the curtain to rise",
                     [] { return Game::instance->fadeScreenRefrence->state == FadeState::Idle; });
    player.waitUntilFree();
    const PlayerSave before = *PlayerSave::current;

    Solutions::play(scene, player);
    EXPECT_TRUE(LevelBase::levelCompleted);
    EXPECT_EQ(Game::currentSelectedLevel, -1);
    EXPECT_TRUE(campaignFields(*PlayerSave::current) == campaignFields(before));
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cranks, UnlistedCrankBox,
                         testing::Values("Level33", "Level34", "Level35", "Level36", "Level50"));

TEST(CrankPopOut, TheBoxShowsAndTheCrankComesOutOnlyForSideB) {
    Playthrough game({"Level50"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.waitUntilFree();
    EXPECT_TRUE(Part("Box")->gameObject->activeInHierarchy());
    // It stays folded in until side B is looked at.
    player.wait(2);
    EXPECT_EQ(Part("handle0")->current, 0);
    player.zoomTo("BSide");
    player.waitUntil(
        "the crank to start out", [] { return Part("handle0")->current > 0; }, 2);
    // Once started it goes on to its end, whatever the camera does.
    player.backOut();
    player.waitUntil(
        "the crank to be out", [] { return Part("handle0")->current >= 1; }, 3);
    player.zoomTo("BSide");
    player.turnBy("HandleCtrl", 0.3f);
    player.wait(1);
    EXPECT_EQ(Part("HandleCtrl")->current, 0);
    EXPECT_FALSE(Rules::endingStarted);
    // Let go past halfway, it runs on to its end, and that opens the box.
    player.turnBy("HandleCtrl", 0.7f);
    player.waitUntil(
        "the ending", [] { return Rules::endingStarted; }, 2);
    EXPECT_FALSE(Part("HandleCtrl")->usable);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

}  // namespace
}  // namespace hx
