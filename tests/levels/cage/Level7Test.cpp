#include <gtest/gtest.h>

#include "LevelBase7.h"
#include "game/Game.h"
#include "playtest/Player.h"
#include "playtest/Playthrough.h"

namespace hx {
namespace {

class SeventhCage : public testing::Test, public LevelBase7 {
protected:
    void SetUp() override {
        game.emplace(GameSetup{"Level7"});
        player.emplace(*game);
        player->zoomTo("slidersZoom");
    }

    /// Pushes the blocking slider in while its runner is at home, and lets the runner come to it.
    void block(Element* running, const char* blocking, float value) {
        player->waitUntil("the runner to be home", [&] { return running->current < 0.05f; });
        player->slideAmongMoving(blocking, value);
        player->wait(2.5f);
    }

    std::optional<Playthrough> game;
    std::optional<Player> player;
};

// The notch of pair 1 lies at 0.28 of the runner's travel: a blocking slider at 0.71 meets it there, one at 0.55 meets
// it at 0.44, and one at 0.85 at 0.14.
TEST_F(SeventhCage, ARunnerIsCaughtOnlyAtItsNotch) {
    for (const float wrong : {0.55f, 0.85f}) {
        block(autoSlider_1, "sliderMover_1", wrong);
        EXPECT_TRUE(sliderMover_1->usable) << wrong;
        EXPECT_FALSE(isAtHotspot(autoSlider_1, 1)) << wrong;
        EXPECT_LT(autoSlider_1->current, 0.99f - wrong + 0.02f) << "it never passes the blocking slider";
    }
    block(autoSlider_1, "sliderMover_1", 0.71f);
    EXPECT_TRUE(isAtHotspot(autoSlider_1, 1));
    EXPECT_FALSE(sliderMover_1->usable);
    player->wait(2);
    EXPECT_TRUE(isAtStart(empBoxCoin)) << "the box waits for the second pair";

    block(autoSlider_2, "sliderMover_2", 0.51f);
    EXPECT_FALSE(sliderMover_2->usable);
    player->waitUntil("the box to turn round", [&] { return isAtEnd(empBoxCoin); });
    EXPECT_TRUE(secretCoinZoom->visible);
    EXPECT_FALSE(slidersZoom->visible);
}

}  // namespace
}  // namespace hx
