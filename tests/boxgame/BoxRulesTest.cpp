/*
 * Plays box levels through `BoxGame` and checks the rules for timing, swipes, hints, pieces,
 * endings and sounds. Tests that need a certain save fill it in through the callback given to
 * `BoxGame`; the others start with the default one. The simulated player then acts, and the checks
 * read the static state of `Rules`, `Game` and `PlayerSave`. `secondsUntil` both moves the game on
 * and returns the time that this took, so the order of such calls is part of what a test measures.
 */
#include <gmock/gmock.h>

#include "boxgame/PackData.h"
#include "boxgame/PartSounds.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/WalkthroughSystem.h"
#include "game/AchievementBook.h"
#include "game/FadeScreen.h"
#include "game/Services.h"
#include "playtest/Allocations.h"
#include "playtest/Solutions.h"
#include "support/BoxGame.h"

namespace hx {
namespace {

using Rules = HexcrateUtils;
// Tolerance in seconds for measured times, since a condition is only noticed at a game step: for
// an expected 4, 3.95 passes and 3.9 fails.
constexpr float aFewSteps = 0.07f;

TEST(BoxRules, TheBoxArrivesAfterFourSecondsAndFirstShakesAfterTen) {
    BoxGame box;
    EXPECT_NEAR(box.secondsUntil([] { return Rules::boxElement->visible; }), 4, aFewSteps);
    // This wait starts where the one before ended, so the 1.6 seconds count from the moment the
    // box shows.
    EXPECT_NEAR(box.secondsUntil([] { return BoxGame::isSounding(MixerGroup::HX_SFX_BOX_APPEAR_HIT); }), 1.6,
                aFewSteps);
    EXPECT_FALSE(WalkthroughSystem::hiddenClone->activeSelf());

    // The first horror event is due at the same moment, and the shake waits for it.
    box.secondsUntil([] { return Rules::boxElement->animationClip != 0; });
    EXPECT_FALSE(Rules::sanityEventPlaying);
    EXPECT_THAT(Time::sinceSceneLoad(), testing::AllOf(testing::Ge(10), testing::Lt(12)));
}

TEST(BoxRules, ASwipeIsAReleaseMoreThanTwentyPixelsFromItsPress) {
    BoxGame box;
    box.player.waitUntilFree();
    // The distance has to exceed 20, so 20 gives nothing and 20.5 a swipe. The longer axis gives
    // the direction, which makes (-30, 29) a left swipe; on a tie the vertical axis wins, which
    // makes (30, 30) an up swipe.
    const std::vector<std::pair<Vec2, std::string>> strokes{
        {{20, 0}, ""}, {{20.5f, 0}, "R"}, {{-30, 29}, "L"}, {{30, 30}, "U"}, {{-30, -30}, "D"}};
    for (const auto& [way, expected] : strokes) {
        box.player.fingerDown({360, 200});
        box.player.fingerMove(Vec2(360, 200) + way);
        std::string seen;
        // Set before the finger lifts, so that the step of the release is seen. Each report adds a
        // letter: a swipe reported in two steps would read "RR" and fail.
        box.game.afterStep = [&] {
            if (Rules::SwipeLeft()) seen += 'L';
            if (Rules::SwipeRight()) seen += 'R';
            if (Rules::SwipeUp()) seen += 'U';
            if (Rules::SwipeDown()) seen += 'D';
        };
        box.player.fingerUp();
        box.player.wait(0.1f);
        // The hook refers to `seen`, which ends with this pass, so it must not outlive it.
        box.game.afterStep = nullptr;
        EXPECT_EQ(seen, expected) << way.x << ", " << way.y;
    }
}

TEST(BoxRules, TheSideInViewChoosesTheHintAndAFinishedPuzzleBacksOut) {
    BoxGame box;
    // The expected puzzles run 2, 0, 1, 0, changing at each step, so a value left over from the
    // side before would fail.
    for (const auto& [side, puzzle] : {std::pair{"CSide", 2}, {"BSide", 0}, {"DSide", 1}, {"ASide", 0}}) {
        box.player.zoomTo(side);
        EXPECT_EQ(Rules::currentCamera->localName, std::string("cam") + side);
        EXPECT_EQ(Game::currentPuzzle, puzzle) << side;
    }
    // The loop ended at ASide, so these taps land in that close-up.
    box.player.tapEach({"p1Button0", "p1Button1", "p1Button2", "p1Button3"});
    box.secondsUntil([] { return Rules::puzzleFinished[0]; });
    box.player.waitFrame();
    EXPECT_FALSE(Game::cameraZoomed);
    EXPECT_TRUE(Game::blockCameraMovement);
    EXPECT_EQ(Rules::currentCamera, nullptr);
    EXPECT_EQ(Game::currentPuzzle, 1);
}

TEST(BoxRules, OpeningTheBoxGivesItsPiecesAndTakesAMinuteOffTheNext) {
    // A saved limit of 0 counts as the full 6 minutes and leaves 5; a limit of 2 leaves 1.
    for (const auto& [limit, next] : {std::pair{0u, 5u}, {2u, 1u}}) {
        BoxGame box([&, limit = limit](PlayerSave& save) { save.clownTimer = limit; });
        float endingStart = 0;
        // Moves the start along until the ending begins, so it keeps the time of the last step
        // before it.
        box.game.afterStep = [&] {
            if (!Rules::endingStarted) endingStart = Time::now();
        };
        Solutions::play("Level51", box.player);
        EXPECT_NEAR(Time::now() - endingStart, 8, aFewSteps);
        EXPECT_EQ(Game::instance->fadeScreenRefrence->levelCompleteJigsawText->text, "2/20");
        EXPECT_EQ(PlayerSave::current->clownTimer, next);
        EXPECT_EQ(Rules::lastLevelEndingTime, 0);
        EXPECT_NEAR(box.secondsUntil([] { return BoxGame::isSounding(MixerGroup::HX_SFX_HORROR_WHINE); }), 2,
                    aFewSteps);
    }
}

TEST(BoxRules, OnlyTheLastUnfinishedBoxPlaysTheEpilogue) {
    for (const bool finishedBefore : {false, true}) {
        BoxGame box([&](PlayerSave& save) {
            // Marks 60 positions finished and then sets the first again: in the first pass it is
            // the only one of them still open, in the second none is.
            std::fill_n(save.levelsFinished.begin(), 60, 1);
            save.levelsFinished[0] = finishedBefore;
            save.clownTimer = 1;
        });
        box.player.waitUntilFree();
        Game::instance->ButtonClickEnding();
        EXPECT_NEAR(box.secondsUntil([] { return LevelBase::levelCompleted; }), finishedBefore ? 8 : 7.5, aFewSteps);
        EXPECT_EQ(Rules::lastLevelEndingPhase, finishedBefore ? 0 : 3);
        // The button ends the level without playing it through, so the count is 1, where the
        // played level in the test above reaches 2.
        EXPECT_EQ(Game::instance->fadeScreenRefrence->levelCompleteJigsawText->text, "1/20");
        // A limit of 1 is not lowered further: 0 would count as the full time again.
        EXPECT_EQ(PlayerSave::current->clownTimer, 1u);
        EXPECT_TRUE(AchievementBook::has(Services::achievementFinishInUnder25Seconds));
    }
}

TEST(BoxRules, AHiddenPieceShowsThePacksCountAndTheThirdEarnsAnAchievement) {
    // Pieces 2 and 3 belong to the running pack and piece 20 does not, so with the piece from the
    // plate the counter reads 3, not 4.
    BoxGame box(
        [](PlayerSave& save) { save.jigsawCollected[2] = save.jigsawCollected[3] = save.jigsawCollected[20] = 1; });
    const PlayerSave before = *PlayerSave::current;
    // Positions beyond either end of the save's pieces have to leave it unchanged.
    for (int outside : {-1, 120}) Rules::OnJigsawPickup(outside, true);
    EXPECT_EQ(PlayerSave::current->jigsawCollected, before.jigsawCollected);

    box.player.takePlate();
    EXPECT_EQ(Game::instance->jigsawCounterText->text, "3/20");
    EXPECT_TRUE(AchievementBook::has(Services::achievementCollectThreeLockedJigsawPieces));
    EXPECT_FALSE(AchievementBook::has(Services::achievementCollectAllJigsaws));
    box.secondsUntil([] { return Game::instance->jigsawCounterCanvasGroup->alpha > 0.95f; }, 2);
    box.secondsUntil([] { return Game::instance->jigsawCounterCanvasGroup->alpha == 0; }, 5);
}

TEST(BoxRules, APartSoundsLikeTheFirstKindThatItsNameMentions) {
    using enum MixerGroup;
    BoxGame box;
    // The kinds are tried in a fixed order, not by their place in the name: `p9LeverButton` sounds
    // like a button although the lever comes first. An empty group means no sound. `GemLockShiv05`
    // and `TableLeg` show that a name close to a sounding one does not sound by itself.
    const std::vector<std::pair<std::string, std::optional<MixerGroup>>> names{
        {"p9LeverButton", HX_SFX_BUTTON},
        {"p9TileLever", HX_SFX_LOOP_MID},
        {"p9RotatorWheel", HX_SFX_LOOP_SMALL},
        {"p12TileSecret8", HX_SFX_ONESHOT},
        {"p12TileWheel", {}},
        {"p12TileButton", HX_SFX_BUTTON},
        {"GemLockShiv04", HX_SFX_TEETH_OPEN},
        {"GemLockShiv05", {}},
        {"Table", HX_SFX_MENU_TABLE_ROTATION},
        {"TableLeg", {}},
    };
    for (const auto& [name, group] : names) {
        const Element* part = LevelBase::registerElement(name, Scenes::create(name));
        addPartSounds(*part);
        const auto* tag = part->gameObject->get<AudioTag>();
        // A part without a tag becomes `nullopt`, which equals the empty group of the silent
        // names.
        EXPECT_EQ(tag ? std::optional(tag->mixerGroup) : std::nullopt, group) << name;
    }
}

TEST(BoxRules, ThePackFollowsThePositionAndTintsTheRoom) {
    BoxGame box;
    // A pack has ten positions, so 37 falls in pack 3 and 59 in pack 5, the last. Anything outside
    // 0 to 59 falls back to pack 0.
    for (const auto& [position, pack] : {std::pair{37, 3}, {59, 5}, {60, 0}, {-1, 0}, {500, 0}}) {
        Game::currentSelectedLevel = position;
        Rules::PackColorsInit();
        EXPECT_EQ(Game::packIndex, pack) << position;
        EXPECT_EQ(Scenes::find("TableTop")->get<MeshRenderer>()->material.color, packData[pack].tableTopColor);
    }
}

TEST(BoxRules, OnARealTableTheRulesWaitForThePlacementAndShrinkTheirEffects) {
    BoxGame box([](PlayerSave& save) { save.gameMode = GameMode::AR; });
    // Longer than the four seconds after which the box shows in the normal mode, so the rules are
    // held back by the placement and not by a short wait.
    box.player.wait(5);
    ASSERT_FALSE(Rules::initDone);

    // No device here can place a box.
    Game::currentSetupState2 = SetupState::SetupDone;
    box.player.wait(0.1f);
    EXPECT_TRUE(Rules::boxElement->visible);
    EXPECT_EQ(Game::instance->cage->localScale(), Vec3(0.25f));
    EXPECT_EQ(Rules::clown->localScale(), Vec3(0.25f));
    EXPECT_EQ(WalkthroughSystem::hiddenClone->localScale(), Vec3(1));
    EXPECT_EQ(Rules::cageElement->gameObject.get(), Game::instance->cage.get());
    EXPECT_NE(Rules::currentCamera, nullptr);
    // Six minutes in seconds, 6 * 60.
    EXPECT_EQ(Rules::clownPlayTimer, 360);
}

TEST(BoxRules, AnIdleStepAllocatesNothing) {
    BoxGame box;
    box.player.waitUntilFree();
    Game::stopTimeFlag = Game::showTimeFlag = true;
    // Lets the allocations that come with the start and with the changed flags happen before the
    // count is taken.
    box.player.wait(4);
    const auto before = allocationCount();
    box.player.wait(2);
    EXPECT_EQ(allocationCount(), before);
}

TEST(BoxRules, OnlyListedPuzzlesEarnTheSadApplause) {
    BoxGame box;
    box.player.waitUntilFree();
    Game::currentSelectedLevel = 5;
    // The silent puzzle comes first: after puzzle 1 the applause would still sound and spoil the
    // check for 0.
    for (const int puzzle : {0, 1}) {
        Rules::CheckForSadApplause(puzzle);
        EXPECT_EQ(BoxGame::isSounding(MixerGroup::HX_SFX_SAD_APPLAUSE), puzzle == 1);
    }
}

TEST(BoxRules, OnARealTableTheBoxTurnsWithItsStand) {
    BoxGame box([](PlayerSave& save) { save.gameMode = GameMode::AR; });
    box.player.wait(5);
    Game::currentSetupState2 = SetupState::SetupDone;
    box.player.wait(1);
    const Vec3 centre = Rules::tableTopElement->gameObject->position();
    SceneObject& camera = Game::instance->sceneCamera->object();
    // Looks almost straight down. The 0.1 to the side keeps the view off the exact vertical, where
    // the direction alone does not settle which way is up.
    camera.setPosition(centre + Vec3(0, 1.5f, 0.1f));
    camera.lookAt(centre);

    std::vector<Vec2> arc;
    // Nineteen points, 5 degrees apart, on a quarter circle of radius 0.22 round the stand, turned
    // into pixels for the finger to follow. The cage should therefore end within 3 degrees of a 90
    // degree turn.
    for (int angle = 0; angle <= 90; angle += 5) {
        arc.push_back(Game::worldToPixels(centre + euler(0, static_cast<float>(angle), 0) * Vec3(0, 0, 0.22f)));
    }
    box.player.draw(arc, 1);
    EXPECT_LT(angleBetween(Game::instance->cage->localRotation(), euler(0, 90, 0)), 3) << Rules::cageElement->current;
}

TEST(BoxRules, AnOpenedGlassFinishesTheThirdPuzzleAndKeepsTheCloseUp) {
    BoxGame box;
    box.player.zoomTo("ASide");
    Element* glass = LevelBase::registerElement("SecretGlass", Scenes::create("Glass"));
    Rules::PuzzleFinishedInit();
    // Progress stays at 0 in both passes, so only the glass can finish the puzzle: closed at 0 it
    // does not, half open at 0.5 it does.
    const std::array progress{0, 0, 0};
    const std::array steps{4, 4};
    for (const float current : {0.0f, 0.5f}) {
        glass->current = current;
        Rules::PuzzleFinishedUpdate(progress, steps);
        EXPECT_EQ(Rules::puzzleFinished[2], current > 0);
    }
    // Finishing the first puzzle leaves the close-up; finishing this one must not.
    EXPECT_TRUE(Game::cameraZoomed);
}

}  // namespace
}  // namespace hx
