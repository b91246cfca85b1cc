/*
 * Plays the sixth cage level through the player helper and checks that its mechanisms give way
 * only when every condition is met. Several tests first do almost enough, check that nothing
 * opens, and then complete the move, so the order of their steps matters. Others check the table
 * of close-ups, what the save keeps over two plays, and the dimming of the lights. The crown is
 * tested without the scene, as a drawn trail handed to the gesture recogniser.
 */
#include <gtest/gtest.h>

#include "CageTest.h"

#include "LevelBase6.h"
#include "engine/scene/Light.h"
#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "game/spells/Gesture.h"
#include "playtest/Solutions.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

class SixthCage : public CageTest<LevelBase6> {
protected:
    SixthCage() : CageTest("Level6") {}
};

/// The crown that the hidden door shows, as a finger goes round it at an even pace.
std::vector<Vec2> crownTrail(bool backwards) {
    std::vector<Vec2> corners;
    for (const auto& [x, y] : LevelBase6::crown) corners.emplace_back(x, y);
    // Repeats the first corner so that the last edge is drawn too. Since the outline is closed
    // before it is reversed, both directions start at the same corner.
    corners.push_back(corners.front());
    if (backwards) std::ranges::reverse(corners);
    std::vector<Vec2> trail{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        // Rounded up, so neighbouring points lie at most 0.04 apart: an edge of 0.1 gives 3 steps
        // of about 0.033. Two equal corners give 0 steps, and the loop below then adds nothing and
        // never divides.
        const int steps = static_cast<int>(std::ceil(distance(corners[i - 1], corners[i]) / 0.04f));
        for (int step = 1; step <= steps; ++step) trail.push_back(mix(corners[i - 1], corners[i], float(step) / steps));
    }
    return trail;
}

TEST(SixthCageCrown, IsTheKingsSignFromEitherEnd) {
    EXPECT_EQ(Gesture::recognise(crownTrail(false)), GestureType::TheKing);
    EXPECT_EQ(Gesture::recognise(crownTrail(true)), GestureType::TheKing);
}

TEST_F(SixthCage, TheSecretsCloseUpRanksAfterTheWholeCage) {
    // Stops the test here if the count differs, as the checks below index up to 8.
    ASSERT_EQ(zoomAreasCount, 9);
    EXPECT_EQ(zoomCameras[6], camDoor);
    EXPECT_EQ(zoomCameras[7], camWholeCage);
    // The whole cage has a camera but no area, so code that goes through the areas must expect a
    // null here.
    EXPECT_EQ(zoomAreas[7], nullptr);
    EXPECT_EQ(zoomAreas[8], hiddenItemZoom);
    EXPECT_EQ(zoomCameras[8], camSecret);
}

TEST_F(SixthCage, KeepsGemsNoteAndToothAndLeavesTheCampaignAlone) {
    // Looks the save up at every call, so each check sees it as it stands at that moment.
    const auto tooth = [] { return PlayerSave::current->secretIngredientsCollected[3]; };
    playTwiceOnOneSave([&] { EXPECT_EQ(tooth(), 1); },
                       [&] {
                           EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3);
                           EXPECT_FALSE(Dragon_Tooth->visible);
                       });
    // The second play found the door open and the niche empty, and still got through.
    EXPECT_TRUE(isAtEnd(hiddenDoor));
    // Still 1 after two plays: the second neither added to it nor cleared it.
    EXPECT_EQ(tooth(), 1);
}

TEST_F(SixthCage, TheCoinBoxOpensOnlyWhenBothBoltsHaveRunOut) {
    player->zoomTo("coin1Zoom");
    player->slide("coinBoxSlider1", 0.6f);
    player->wait(1);
    EXPECT_NEAR(coinBoxSlider1->current, 0.6f, 0.03f) << "let go short of home, it stays";
    // The second bolt goes all the way while the first rests at 0.6, so the door must still be
    // shut.
    player->slide("coinBoxSlider2", 1);
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(boxCoinDoor));
    EXPECT_FALSE(coinBoxSlider2->usable);
    EXPECT_FALSE(pickupItem1->usable);
    player->slide("coinBoxSlider1", 0.8f);
    player->watch("boxCoinDoor");
    EXPECT_TRUE(isAtEnd(coinBoxSlider1)) << "past three quarters it runs home, and the door opens";
    player->take("pickupItem1");
    EXPECT_EQ(Game::currentPuzzle, 1);

    // The socket takes the moon from the start, but the seal and the spell's area over it keep the finger off until the
    // spell.
    player->zoomTo("secretCoinZoom");
    // The player reports an action it cannot carry out by throwing. That is expected here, and the
    // checks after it decide whether the coin was kept off.
    try {
        player->useItem("itemRound", "coinPlacePickMagic");
    } catch (const PlayFailure&) {
    }
    player->wait(1);
    EXPECT_FALSE(coin1PlacedMagic->visible);
    EXPECT_TRUE(hasItem(itemRound));
    player->castSpell("coin2Magic", GestureType::Reveal);
    // The socket can be reached only once the seal is gone, so the coin is not tried again before
    // that.
    player->waitUntil("the seal to be gone", [this] { return !coin2DissapearDoor->visible; });
    player->useItem("itemRound", "coinPlacePickMagic");
    EXPECT_TRUE(coin1PlacedMagic->visible);
    EXPECT_EQ(Game::currentPuzzle, 2);
}

TEST_F(SixthCage, EitherCoinFitsEitherEyeAndTheHeadLocksOnlyUpsideDown) {
    playUpTo(3);
    player->zoomTo("owlBoxZoom");
    // The coins are deliberately crossed, the second in the first eye and the first in the second.
    player->useItem("itemCoin2", "owlHeadCoin1");
    player->wait(1);
    EXPECT_TRUE(coinHeadPlaced_1->visible);
    EXPECT_FALSE(head1->animating || head1->current > 0) << "one eye wakes nothing";
    player->useItem("itemCoin1", "owlHeadCoin2");
    player->watch("head1");
    player->watch("sliderPull_1");
    EXPECT_EQ(Game::currentPuzzle, 4);

    player->turnTo("empOwlHead", 0.4f);
    player->waitUntil(
        "the head to settle", [this] { return isAtHotspot(empOwlHead, 0); }, 3);
    EXPECT_TRUE(empOwlHead->usable) << "short of half way it comes back, and can be turned again";
    player->turnTo("empOwlHead", 1);
    player->watch("owlHeadButton");
    EXPECT_FALSE(empOwlHead->usable);
    // Locking the head frees the button and nothing more; these parts have not moved yet.
    EXPECT_TRUE(isAtStart(out1) && isAtStart(owlHeadBDoor_1));
    EXPECT_TRUE(owlHeadButton->usable);
}

TEST_F(SixthCage, TheKeyIsFreeOnceBothOwlSlidersAreHalfOut) {
    playUpTo(5);
    player->zoomTo("owlBoxZoom");
    // One slider short of half way must hold the key even with the other fully out.
    player->slide("owlSlider1", 0.4f);
    player->slide("owlSlider2", 1);
    player->wait(1);
    EXPECT_FALSE(Key->usable);
    EXPECT_NEAR(owlSlider1->current, 0.4f, 0.03f);
    player->slide("owlSlider1", 0.55f);
    // Checked without a wait: the key has to be free as soon as the slide is over.
    EXPECT_TRUE(Key->usable);
    player->take("Key");
    EXPECT_EQ(Game::currentPuzzle, 5);
}

TEST_F(SixthCage, TheLightsGoDownInTheSecretsCloseUpAndComeBackOutside) {
    // The intensities read next are the yardstick for both checks below, so they are taken once
    // the scene has come to rest.
    player->waitUntilFree();
    std::vector<std::pair<const Light*, float>> lights;
    for (const Light* light : Light::all()) lights.emplace_back(light, light->intensity);
    // With no lights the loops below would check nothing and still pass.
    ASSERT_FALSE(lights.empty());
    EXPECT_TRUE(cageSymbol->visible);
    player->zoomTo("hiddenItemZoom");
    EXPECT_FALSE(cageSymbol->visible);
    player->wait(3);
    // Each light falls to a third of its own start, so one at 1.5 goes to 0.5, and their
    // proportions are kept.
    for (const auto& [light, start] : lights) EXPECT_NEAR(light->intensity, start / 3, 0.001f);
    player->backOut();
    player->wait(3);
    for (const auto& [light, start] : lights) EXPECT_NEAR(light->intensity, start, 0.001f);
    EXPECT_TRUE(cageSymbol->visible);
}

}  // namespace
}  // namespace hx
