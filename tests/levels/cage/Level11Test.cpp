#include <gtest/gtest.h>

#include "CageTest.h"

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/cage/level11/Level11.h"

namespace hx {
namespace {

class EleventhCage : public CageTest<LevelBase11> {
protected:
    EleventhCage() : CageTest("Level11") {}
};

// Only the tiles of the order spin once reached; a press out of turn, or one that skips a tile, sends every tile but
// the first back, and a tile that is not in the order starts it again too.
TEST_F(EleventhCage, ATileOutOfTurnSendsTheSpinningTilesBack) {
    player->zoomTo("cds1Zoom");
    player->wait(0.5f);
    EXPECT_GT(btnSide_01->current, 0.1f);
    EXPECT_EQ(btnSide_02->current, 0);

    player->tapEach({"btnSide_02", "btnSide_04"});
    player->wait(0.3f);
    EXPECT_GT(btnSide_04->current, 0.05f);
    player->tap("btnSide_06");
    player->wait(1.5f);
    for (const Element* tile : {btnSide_02, btnSide_04}) EXPECT_LE(tile->current, 0.01f) << tile->name;

    player->tap("btnSide_04");
    player->wait(0.5f);
    EXPECT_LE(btnSide_04->current, 0.01f) << "the second tile of the order is not to be skipped";
    player->tapEach({"btnSide_02", "btnSide_02"});
    player->wait(0.5f);
    EXPECT_LE(btnSide_02->current, 0.01f) << "a tile pressed again starts the order over";
    EXPECT_TRUE(isAtStart(cds1Door));
    EXPECT_FALSE(cylinderPiece->usable);
}

// The second box's spheres stay white until it has turned to its mirrors; then the beam lights the source and the
// first mirror, which starts where it takes the beam but sends nothing on. The odd mirror lights nothing.
TEST_F(EleventhCage, TheSecondBoardLightsOnlyOnceItHasTurned) {
    playUpTo(2);
    for (const Element* sphere : mirrowSpehreTwo_List) EXPECT_EQ(sphere->current, 0) << sphere->name;
    player->watch("mirrorBox2");
    player->wait(0.5f);
    EXPECT_GT(mirrowSpehreTwo_0->current, 0.2f);
    EXPECT_GT(mirrowSpehreTwo_1->current, 0.2f);
    EXPECT_EQ(mirrowSpehreTwo_2->current, 0);
    EXPECT_EQ(coinBoxSlider1->gameObject->parent(), mirrorBox2->gameObject.get()) << "the sliders ride the box";

    player->turnTo("mirrorControlTwo_3", 0.5f);
    player->wait(0.5f);
    EXPECT_EQ(mirrowSpehreTwo_3->current, 0);
    EXPECT_EQ(mirrowSpehreTwo_3->gameObject->get<MeshRenderer>()->material.color, Color(1));
    EXPECT_EQ(mirrowSpehreTwo_2->current, 0);
}

// The first box turns round half a second after its mirrors stand right, also when one is turned out of place in
// the meantime; its lever then stays live, and the doors follow it back, while the crate, once free, stays free.
TEST_F(EleventhCage, TheFirstBoxsLeverStaysLiveAndTheDoorsFollowIt) {
    player->zoomTo("mirrorBox1Zoom");
    const std::array<std::pair<Element*, float>, 4> right{
        {{mirrorControl_1, 0}, {mirrorControl_2, 0.5f}, {mirrorControl_4, 0.25f}, {mirrorControl_3, 0.75f}}};
    for (const auto& [mirror, stop] : right) mirror->current = stop;
    player->waitUntil(
        "the box to wait to turn", [this] { return mirrorBox1->animating; }, 2);
    mirrorControl_2->current = 0;
    player->waitUntil(
        "the box to turn", [this] { return isAtEnd(mirrorBox1); }, 5);
    EXPECT_LE(mirrowSpehreOne_5->current, 0.5f) << "the beam no longer reaches the target";

    player->slide("leverMirror1", 0.7f);
    player->watch("leverMirror1");
    EXPECT_TRUE(isAtEnd(doorMirror_2));
    EXPECT_TRUE(box2->usable);
    player->slide("leverMirror1", 0.3f);
    player->wait(1);
    EXPECT_NEAR(leverMirror1->current, 0.3f, 0.05f);
    EXPECT_EQ(doorMirror_1->current, leverMirror1->current);
    EXPECT_TRUE(box2->usable);
}

// The spring struck with nothing on the anvil breaks nothing; the first crate broken leaves the top half whichever it
// is, and nothing more is set on the anvil while a crate or a half lies there.
TEST_F(EleventhCage, TheFirstCrateBrokenLeavesTheTopHalf) {
    playUpTo(4);
    player->zoomTo("rotatorsZoom");
    player->slide("cageSlider1", 1);
    player->wait(1);
    EXPECT_TRUE(isAtStart(cageSlider1)) << "the spring pulls the hammer back down";
    EXPECT_FALSE(boxPieces_01->visible || keyTopPart->visible || keyBotPart->visible);

    player->useItem("itemBox2", "putBoxArea");
    player->useItem("itemBox1", "putBoxArea");
    player->wait(0.5f);
    EXPECT_TRUE(hasItem(itemBox1)) << "one crate at a time";
    player->watch("boxPlaced");
    player->slide("cageSlider1", 1);
    player->waitUntil(
        "the crate to break", [this] { return keyTopPart->visible; }, 5);
    EXPECT_FALSE(keyBotPart->visible);
    EXPECT_FALSE(boxPlaced->visible);
    player->wait(1.5f);
    EXPECT_FALSE(boxPieces_01->visible) << "the pieces are gone";
    EXPECT_EQ(boxPieces_20->gameObject->localScale(), Vec3(1));

    player->useItem("itemBox1", "putBoxArea");
    player->wait(0.5f);
    EXPECT_TRUE(hasItem(itemBox1)) << "the half lies on the anvil";
    player->tap("putBoxArea");
    EXPECT_TRUE(hasItem(itemTopPart));
    EXPECT_EQ(Game::currentPuzzle, 4) << "the top half alone does not finish the stand";
}

// A half alone opens nothing; a slider let go before half way stays there; the top half turns with the rotator, and
// the key comes only at the rotator's end.
TEST_F(EleventhCage, TheKeyBoxJoinsTheHalvesOnlyAllTheWay) {
    playUpTo(5);
    player->zoomTo("keyBox1Zoom");
    player->useItem("itemBotpart", "keyPickup");
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(keyBoxCover1));
    player->useItem("itemTopPart", "keyPickup");
    player->waitUntil(
        "the sliders", [this] { return ks1->usable && ks2->usable; }, 5);
    player->slide("ks1", 0.4f);
    player->wait(1);
    EXPECT_NEAR(ks1->current, 0.4f, 0.05f);
    EXPECT_TRUE(isAtStart(keySolvedBot));
    player->slide("ks1", 1);
    player->slide("ks2", 1);
    player->waitUntil(
        "the knob", [this] { return rotatorPlaced_1->usable; }, 5);
    EXPECT_TRUE(isAtEnd(doorKeyBox_1));

    player->turnTo("rotatorPlaced_1", 0.6f);
    EXPECT_NEAR(keyPlaced_2->current, rotatorPlaced_1->current, 1e-4f);
    player->turnTo("rotatorPlaced_1", 0.3f);
    EXPECT_NEAR(keyPlaced_2->current, rotatorPlaced_1->current, 1e-4f);
    EXPECT_FALSE(key->visible);
    player->turnTo("rotatorPlaced_1", 1);
    player->wait(0.2f);
    EXPECT_TRUE(key->visible);
    EXPECT_FALSE(keyPlaced_1->visible || keyPlaced_2->visible);
    EXPECT_EQ(Game::currentPuzzle, 6);
}

// A gem's door let go short of a quarter stays where it is, and its gem cannot be had; past a quarter it swings open by
// itself and turns no more.
TEST_F(EleventhCage, AGemDoorOpensOnlyPastAQuarter) {
    player->zoomTo("gem3Zoom");
    player->grab("gem3Door");
    player->fingerGlide(player->fingerPosition() + Vec2(40, 0), 0.3f);
    player->release();
    player->wait(1);
    EXPECT_GT(gem3Door->current, 0.05f);
    EXPECT_LT(gem3Door->current, 0.25f);
    EXPECT_FALSE(gem3->usable);
    player->grab("gem3Door");
    player->fingerGlide(player->fingerPosition() + Vec2(160, 0), 0.5f);
    player->release();
    player->waitUntil(
        "the door to swing open", [this] { return isAtEnd(gem3Door); }, 5);
    EXPECT_FALSE(gem3Door->usable);
    EXPECT_TRUE(gem3->usable);
}

TEST_F(EleventhCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx
