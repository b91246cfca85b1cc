// Cage 22's forge played through the controller: cubes laid on it and melted with the Fire spell.
#include <gtest/gtest.h>

#include <optional>

#include "LevelBase915.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/cage/level22/Forge.h"
#include "playtest/Player.h"
#include "support/GameFixture.h"

namespace hx {
namespace {

using Bench = LevelBase915;

// Drives a Forge on a small bench scene: `onInit` builds the scene and hands its elements to the
// forge, `onEvent` runs the forge, and the tests act through `player`.
class Forges : public GameFixture {
protected:
    void SetUp() override {
        onInit = [this] {
            Bench::initLevel();
            // Three stops for two cubes: empty, half full after the first melts, full after the
            // second.
            setHotspots(Bench::water, {0, 0.5f, 1});
            registerZoomArea(nullptr, Bench::camWater);
            // Shut off beforehand, so that a usable key at the end can only be the forge's doing.
            Bench::key->usable = false;
            forge.emplace(Forge::Setup{.wand = Bench::itemWand,
                                       .castArea = Bench::castArea,
                                       .cube = Bench::cube,
                                       .hint = Bench::hint,
                                       .flame = Bench::flame,
                                       .lock = Bench::lock,
                                       .water = Bench::water,
                                       .camera = Bench::camWater,
                                       .items = {Bench::itemIce1, Bench::itemIce2},
                                       .eyes = {Bench::eye1, Bench::eye2},
                                       .eyeHolders = {Bench::eyeHolder1, Bench::eyeHolder2},
                                       .key = Bench::key});
        };
        onEvent = [this] {
            takeItem(nullptr, Bench::itemWand);
            forge->process();
        };
        prepare = [] {};
        start("ForgeBench");
        // The player needs the running game, so it is made only after `start`.
        player.emplace(finger().game);
        // Both cubes are in the inventory before a test begins, so `hasItem` turning false means
        // the forge took one.
        for (Element* ice : {Bench::itemIce1.get(), Bench::itemIce2.get()}) takeItem(nullptr, ice);
        wait(0.2f);
    }

    // Lays one cube, casts Fire on it and waits out the melting. The lock must be open and the
    // forge empty, or the cube is refused and there is nothing to cast on.
    void meltOne(const char* item) {
        player->useItem(item, "castArea");
        wait(0.3f);
        player->castSpell("castArea", GestureType::Fire);
        wait(3);
    }

    // The tint is read from the fourth of the eye's materials, index 3.
    static Color tintOf(const Element* eye) { return eye->gameObject->get<MeshRenderer>()->materialAt(3).color; }

    // Optional because the forge takes scene elements that are there only once `onInit` has run
    // `initLevel`.
    std::optional<Forge> forge;
    std::optional<Player> player;
};

TEST_F(Forges, TwoMeltedCubesFillTheWaterAndFreeTheKey) {
    EXPECT_EQ(tintOf(Bench::eye1), Color(0, 0, 0, 1)) << "the eyes start dark";
    player->useItem("itemIce2", "castArea");
    wait(0.3f);
    EXPECT_TRUE(hasItem(Bench::itemIce2)) << "the forge is locked";
    EXPECT_FALSE(Bench::cube->visible);

    play(Bench::lock);
    wait(1);
    // The second item goes first, which tells lighting by order of melting from lighting by item
    // number: `eye1` must light although `itemIce2` was used.
    meltOne("itemIce2");
    EXPECT_FALSE(hasItem(Bench::itemIce2));
    EXPECT_FALSE(Bench::cube->visible) << "the cube has melted";
    EXPECT_FLOAT_EQ(Bench::water->current, 0.5f);
    EXPECT_EQ(Bench::eye1->current, 1) << "the first cube melted lights the first eye, whichever it was";
    EXPECT_EQ(Bench::eye2->current, 0);
    EXPECT_EQ(Game::getZoomCamera(), Bench::camWater.get());
    EXPECT_EQ(tintOf(Bench::eye1), Color(0.2f, 0.6f, 1, 1));
    EXPECT_FALSE(forge->solved);
    EXPECT_FALSE(Bench::key->usable);

    meltOne("itemIce1");
    EXPECT_TRUE(forge->solved);
    EXPECT_EQ(Bench::water->current, 1);
    EXPECT_EQ(Bench::eye2->current, 1);
    EXPECT_TRUE(Bench::key->usable);
    wait(1);
    EXPECT_EQ(Bench::eyeHolder1->current, 1);
}

// Here the steps are played one by one instead of through `meltOne`, since its three seconds would
// skip past the states checked in between.
TEST_F(Forges, OneCubeAtATimeAndNoSpellWithoutOne) {
    play(Bench::lock);
    wait(1);
    EXPECT_THROW(player->castSpell("castArea", GestureType::Fire), PlayFailure) << "no cube lies there";
    wait(0.5f);
    player->useItem("itemIce1", "castArea");
    wait(0.3f);
    EXPECT_TRUE(Bench::cube->visible);
    EXPECT_TRUE(Bench::hint->visible);
    player->useItem("itemIce2", "castArea");
    wait(0.3f);
    EXPECT_TRUE(hasItem(Bench::itemIce2)) << "a second cube waits for the first to melt";
    player->castSpell("castArea", GestureType::Fire);
    // Half a second is short of the whole melting, so the cube is caught partly flattened and the
    // next use of an item falls within the melt.
    wait(0.5f);
    EXPECT_FALSE(Bench::hint->visible);
    EXPECT_LT(Bench::cube->gameObject->localScale().z, 1) << "the cube flattens as it melts";
    player->useItem("itemIce2", "castArea");
    wait(0.3f);
    EXPECT_TRUE(hasItem(Bench::itemIce2)) << "nor while it melts";
}

}  // namespace
}  // namespace hx
