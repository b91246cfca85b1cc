// The cage line's last level: its binding, the Reveal spells that the gear and the sliders wait for, the letters that
// the turned rotator lights, the index of the hints, and an end that writes nothing of the box game's progress.
#include <gtest/gtest.h>

#include <string_view>

#include "CageTest.h"

#include "levels/cage/final/Level1001.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

class LastCage : public CageTest<LevelBase1001> {
protected:
    LastCage() : CageTest("Level1001") {}

    void SetUp() override {
        CageTest::SetUp();
        player->waitUntilFree();
        // Every bound object is found, and every item has its icon.
        for (const auto& entry : game->log.entries) EXPECT_LT(entry.level, LogLevel::Warning) << entry.text;
    }

    static bool anyLetterLit() {
        return std::ranges::any_of(lettersGlow_List, [](const Element* letter) { return letter->current > 0; });
    }
};

TEST_F(LastCage, BindsItsObjectsInTheirOrderWithTheItemsFirst) {
    // The scene's order, depth first; a few landmarks of it, and the items' ids from their places among the first six.
    ASSERT_EQ(elements.size(), 146u);
    const auto at = [&](size_t k) { return std::string_view(elements[k]->localName); };
    EXPECT_EQ(at(0), "itemRotator");
    EXPECT_EQ(at(3), "cageBlack");
    EXPECT_EQ(at(5), "itemWand");
    EXPECT_EQ(at(19), "box");
    EXPECT_EQ(at(97), "topHolder");
    EXPECT_EQ(elements[98], finalRotators_05.get());
    EXPECT_EQ(elements[113], finalRotators_01.get());
    EXPECT_EQ(at(145), "topMask");
    EXPECT_EQ((std::array{itemRotator->itemId, itemGear->itemId, itemKeyGold->itemId, itemKeySilver->itemId,
                          itemWand->itemId}),
              (std::array{0, 1, 2, 3, 4}));
    ASSERT_EQ(finalRotators_List.size(), 16u);
    EXPECT_EQ(finalRotators_List.front(), finalRotators_01.get());
    EXPECT_EQ(finalRotators_List.back(), finalRotators_16.get());
    EXPECT_EQ(lettersGlow_List.front(), lettersGlow_1.get());
    // The wand is offered on the first event, and the beam over the diamond waits unseen.
    EXPECT_TRUE(hasItem(itemWand));
    EXPECT_EQ(Game::currentPuzzle, 0);
}

TEST_F(LastCage, TheGearWaitsForItsRevealSpell) {
    playUpTo(1);
    EXPECT_FALSE(gearPickup->usable);
    EXPECT_ANY_THROW(player->take("gearPickup"));
    EXPECT_FALSE(hasItem(itemGear));
    EXPECT_TRUE(gearPickup->visible);
}

TEST_F(LastCage, EachSliderWaitsForItsRevealSpell) {
    playUpTo(4);
    player->zoomTo("slidersZoom");
    for (const Element* slider : empSlider_List) EXPECT_FALSE(slider->usable);
    EXPECT_ANY_THROW(player->slide("empSlider_1", 1));
    EXPECT_TRUE(isAtStart(empSlider_1));
    // Revealed, the same slider follows the finger, while the others stay locked.
    player->castSpell("slidersCast_1", GestureType::Reveal);
    player->waitUntil("the slider to show", [] { return sliders_1->current < 0.01f; });
    player->slide("empSlider_1", 1);
    EXPECT_GE(empSlider_1->current, 0.5f);
    EXPECT_FALSE(empSlider_2->usable);
    EXPECT_TRUE(isAtStart(sliderDoors_1));
}

TEST_F(LastCage, TurningTheRotatorLightsTheRestingFacesLettersInTurnAndLetGoTheyFade) {
    playUpTo(5);
    player->watch("birdDoors");
    // With the door folded up, the sign of the face before the eye is seen, and only that one.
    EXPECT_EQ(play::Player(*player).drawn("birdCube", "symbol").size(), 1u);
    const int face = getHotspot(birdCube);
    const auto& order = faceLetters.at(static_cast<size_t>(face));
    const Element* first = lettersGlow_List[static_cast<size_t>(order[0] - 1)];
    const Element* second = lettersGlow_List[static_cast<size_t>(order[1] - 1)];

    // Either way round counts: half a turn back fills half of the first letter and nothing else.
    player->grab("rotatorPlaced");
    player->circle("rotatorPlaced", -0.5f, 1);
    EXPECT_GT(first->current, 0.3f);
    EXPECT_LT(first->current, 1);
    EXPECT_EQ(second->current, 0);
    player->circle("rotatorPlaced", 1, 1.5f);
    EXPECT_TRUE(isAtEnd(first));
    EXPECT_GT(second->current, 0);
    player->release();
    player->waitUntil(
        "the letters to fade", [] { return !anyLetterLit(); }, 3);

    // While the cube is held between faces, nothing lights.
    player->grab("birdCube");
    player->wait(0.2f);
    EXPECT_FALSE(isAtHotspot(birdCube, face));
    player->release();
}

// The cube's signs are read only once its door has folded up: while it is shut, no sign of the cube is seen from
// anywhere round the cage, nor from any close-up, the upper face included.
TEST_F(LastCage, NoSignOfTheCubeIsSeenWhileItsDoorIsShut) {
    playUpTo(4);
    player->zoomTo("slidersZoom");
    for (const int k : {1, 2, 3}) player->castSpell(fmt::format("slidersCast_{}", k), GestureType::Reveal);
    player->waitUntil("the sliders to show", [] { return sliders_3->current < 0.01f; });
    for (const int k : {1, 2, 3}) player->slide(fmt::format("empSlider_{}", k), 1);
    player->watch("sliderDoors_1");
    ASSERT_TRUE(isAtStart(birdDoors));
    const play::Player view(*player);
    const auto signsSeen = [&] { return view.drawn("birdCube", "symbol").size(); };
    for (const char* closeUp : {"slidersZoom", "keysZoom", "gearZoom", "silverZoom"}) {
        player->zoomTo(closeUp);
        EXPECT_EQ(signsSeen(), 0u) << "from " << closeUp;
    }
    for (int angle = 0; angle < 360; angle += 10) {
        for (const float height : {Game::cameraMinHeight, Game::cameraHeightTopCageLimit, Game::cameraHeightClamp}) {
            player->orbitTo(radians(static_cast<float>(angle)), height);
            EXPECT_EQ(signsSeen(), 0u) << "from the orbit at " << angle << " degrees, height " << height;
        }
    }
}

TEST_F(LastCage, TheIndexOfTheHintsFollowsTheFirstFaceOfTheHolder) {
    playUpTo(6);
    EXPECT_EQ(Game::currentPuzzle, 6);
    player->zoomTo("topZoom_2");
    EXPECT_EQ(Game::currentPuzzle, 5);
    player->zoomTo("topZoom_1");
    EXPECT_EQ(Game::currentPuzzle, 6);
}

TEST_F(LastCage, ItsEndGoesToTheMenuAndWritesNoProgressOfTheBoxes) {
    const ScratchFolder folder;
    load(folder.path, [] { PlayerSave::current->levelsFinished[0] = 1; });
    const PlayerSave before = *PlayerSave::current;
    EXPECT_EQ(Game::currentSelectedLevel, Game::SecretLevelIndex);
    Solutions::play(name, *player);
    EXPECT_TRUE(Level1001::rotatorsSolved);
    player->waitUntil(
        "the menu", [] { return Scenes::activeName() == Game::MenuSceneName; }, 30);

    load(folder.path);
    EXPECT_EQ(PlayerSave::current->levelsFinished, before.levelsFinished);
    EXPECT_FALSE(PlayerSave::current->secretFinished);
    EXPECT_EQ(PlayerSave::current->tutorialFinished, before.tutorialFinished);
    EXPECT_EQ(PlayerSave::current->jigsawCollected, before.jigsawCollected);
    // A second play in the same process starts again from the cleared state.
    EXPECT_FALSE(Level1001::didPillarUpSolved);
    EXPECT_FALSE(Level1001::rotatorsSolved);
}

}  // namespace
}  // namespace hx
