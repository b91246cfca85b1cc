// Every cage that has a solution is checked here, with nothing to add.
#include <gmock/gmock.h>

#include "LevelBase1.h"
#include "playtest/Leaks.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

constexpr int lastCage = 30;

TEST(CageShielding, NothingHiddenCanBeTouchedAtAnyStageOfAnyCage) {
    int checked = 0;
    for (int number = 1; number <= lastCage; ++number) {
        const std::string scene = fmt::format("Level{}", number);
        if (std::ranges::count(Solutions::scenes(), scene) == 0) continue;
        Playthrough game({scene});
        Player player(game);
        std::map<std::string, std::string> leaks;
        player.observer.onSight = [&](std::string_view label) {
            if (LevelBase::levelCompleted) return;
            for (const auto& [name, how] : findLeaks()) leaks.try_emplace(name, fmt::format("{}, at {}", how, label));
            ++checked;
        };
        Solutions::play(scene, player);
        for (const auto& [name, how] : leaks) ADD_FAILURE() << scene << ": " << name << " can be touched " << how;
    }
    EXPECT_GT(checked, 0);
}

TEST(CageShielding, TheCheckFindsWhatAMissingCoreLaysOpen) {
    Playthrough game({"Level1"});
    Player(game).waitUntilFree();
    LevelBase1::insideCol->usable = false;
    EXPECT_THAT(findLeaks(), testing::Contains(testing::Key("castReveal#area")));
}

}  // namespace
}  // namespace hx
