#include <gtest/gtest.h>

#include <algorithm>

#include "CageTest.h"

#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/level22/Level22.h"
#include "levels/cage/level22/StepBoard.h"
#include "playtest/Allocations.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

struct Rules : CageLevel<Level22, LevelBase22> {
    static const Level22& level() { return *CageLevel::level; }
};

class TwentySecondCage : public CageTest<LevelBase22> {
protected:
    TwentySecondCage() : CageTest("Level22") {}
};

TEST_F(TwentySecondCage, BindsItsSceneInOrder) {
    player->waitUntilFree();
    EXPECT_EQ(elementCount, 307);
    EXPECT_EQ(elements.front().get(), cageBlack.get());
    EXPECT_EQ(elements.back().get(), topMask.get());
    EXPECT_EQ(itemIce1->itemId, 0);
    EXPECT_EQ(itemWand->itemId, 3);
    EXPECT_EQ(boardLastX_List[11].get(), boardLastX_12.get());
    EXPECT_EQ(noteDoorList[0].get(), noteDoor1.get());
    EXPECT_EQ(unHideList.size(), 2u);
    EXPECT_EQ(unhideList.front().get(), unhide2.get());
}

// The holes that the step board draws are those its walk falls into, and its start tile is lit from the beginning.
TEST_F(TwentySecondCage, TheStepBoardDrawsItsOwnHoles) {
    player->waitUntilFree();
    ASSERT_EQ(stepHoles.size(), StepBoard::holes.size());
    for (size_t k = 0; k < stepHoles.size(); ++k) EXPECT_EQ(stepHoles[k] - 1, StepBoard::holes[k].index());
    EXPECT_EQ(stepFinish - 1, StepBoard::finish.index());
    EXPECT_EQ(stepCorner - 1, StepBoard::corner.index());
    EXPECT_EQ(boardLastX_01->current, 1);
}

// The furnace's doors stay shut and the key cannot be taken before the water is full, though the key bobs all along.
TEST_F(TwentySecondCage, TheKeyBobsButWaitsForTheWater) {
    player->waitUntilFree();
    player->waitUntil("the key bobs", [] { return Key->current > 0.5f; });
    EXPECT_FALSE(Key->usable);
    EXPECT_FALSE(Rules::level().forge().solved);
    EXPECT_TRUE(isAtStart(keyDoor_1));
}

// Its boards are judged on every event, and so is the furnace game, yet a cage left alone allocates nothing.
TEST_F(TwentySecondCage, AnIdleStepAllocatesNothing) {
    player->waitUntilFree();
    player->wait(2);
    const auto before = allocationCount();
    player->wait(2);
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(TwentySecondCage, KeepsGemsNoteAndTearsAndLeavesTheCampaignAlone) {
    const auto tears = static_cast<int>(SecretIngredient::FrogTears);
    playTwiceOnOneSave(
        [tears] {
            EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3);
            EXPECT_EQ(PlayerSave::current->secretIngredientsCollected[tears], 1);
        },
        [] { EXPECT_FALSE(frogTearsPickup->visible); });
}

}  // namespace
}  // namespace hx
