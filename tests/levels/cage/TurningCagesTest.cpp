// The twenty-ninth and thirtieth cages only turn: each runs its own binding on its own scene, binds every object of
// it, readies its gems and key, and can be left for the menu, but nothing in it can be solved.
#include <gtest/gtest.h>

#include <algorithm>

#include "CageTest.h"

#include "engine/scene/Scenes.h"
#include "levels/cage/level29/Level29.h"
#include "levels/cage/level30/Level30.h"

namespace hx {
namespace {

template <class Binding>
class TurningCage : public CageTest<Binding> {
protected:
    using CageTest<Binding>::CageTest;

    /// Every object of the binding is found in the scene, the wand alone is carried, and the gems wait in their
    /// hollows with the key hidden.
    void expectReady(size_t bound) {
        auto& player = *this->player;
        player.waitUntilFree();
        for (const auto& entry : this->game->log.entries) EXPECT_LT(entry.level, LogLevel::Warning) << entry.text;
        EXPECT_EQ(LevelBase::elements.size(), bound);
        EXPECT_TRUE(std::ranges::none_of(LevelBase::elements, [](const Element* e) { return e == nullptr; }));
        EXPECT_EQ(std::ranges::count_if(Inventory::inventory, [](const Element* e) { return e != nullptr; }), 1);
        EXPECT_TRUE(Inventory::hasItem(Binding::itemWand));
        for (const Element* gem : Binding::gemList) EXPECT_TRUE(gem->visible);
        for (const Element* placed : {Binding::gem1Placed, Binding::gem2Placed, Binding::gem3Placed}) {
            EXPECT_FALSE(placed->visible);
        }
        EXPECT_FALSE(Binding::keySolved->visible);
    }

    /// Orbiting the cage in Normal mode leaves it unturned, a tap over a gem leaves it where it is, and the options
    /// lead out to the menu.
    void expectTurnedAndLeft() {
        auto& player = *this->player;
        player.orbitTo(-1.05f);
        EXPECT_EQ(Binding::rotatorCage->current, 0);
        player.tap("gem1Zoom");
        player.wait(1);
        EXPECT_TRUE(Binding::gem1->visible);
        EXPECT_FALSE(Binding::gem1->flyTarget);
        EXPECT_FALSE(LevelBase::levelCompleted);
        player.press("HelpButton");
        player.press("HintScreen/optionsButton");
        player.press("MainMenu");
        player.waitUntil("the menu", [] { return Scenes::activeName() == Game::MenuSceneName; });
    }
};

class TwentyNinthCage : public TurningCage<LevelBase29> {
protected:
    TwentyNinthCage() : TurningCage("Level29") {}
};

class ThirtiethCage : public TurningCage<LevelBase30> {
protected:
    ThirtiethCage() : TurningCage("Level30") {}
};

TEST_F(TwentyNinthCage, BindsItsWholeSceneTurnsAndCanBeLeft) {
    expectReady(177);
    expectTurnedAndLeft();
}

// Its puzzle root is "Cage_30", and it is bound with its own 74 objects, among them the moving plate's area, which
// stands outside the turning cage, and not with the 177 of the twenty-ninth.
TEST_F(ThirtiethCage, RunsItsOwnBindingOnItsOwnScene) {
    expectReady(74);
    EXPECT_EQ(LevelBase30::MovingPlateArea->name, "MovingPlateArea#area.001");
    EXPECT_EQ(LevelBase30::keySolved->name, "keySolved#collisionBox");
    expectTurnedAndLeft();
}

}  // namespace
}  // namespace hx
