/*
 * Plays Level988 to completion by its solution, then expects the solution of Level989 to fail
 * while waiting for a shard.
 */
#include <gmock/gmock.h>

#include "framework/LevelBase.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DrawnClues, ASolutionFailsWhereTheClueIsDrawnFromAnotherRowThanTheRulesTake) {
    {
        // The block ends this playthrough before the next one is set up.
        Playthrough game({"Level988"});
        Player player(game);
        Solutions::play("Level988", player);
        EXPECT_TRUE(LevelBase::levelCompleted);
    }
    Playthrough game({"Level989"});
    Player player(game);
    EXPECT_THAT([&] { Solutions::play("Level989", player); },
                ThrowsMessage<PlayFailure>(HasSubstr("puzzle 0: waited 20 s in vain for its shard to fly")));
}

}  // namespace
}  // namespace hx
