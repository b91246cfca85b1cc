// Every cage that has a solution is checked here, with nothing to add.
#include <gmock/gmock.h>

#include <numeric>
#include <utility>

#include "LevelBase1.h"
#include "playtest/Leaks.h"
#include "playtest/Playthrough.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

constexpr int lastCage = 30;
/// The last cage of the line, which stands apart from the numbered ones.
constexpr int finalCage = 1001;

std::vector<int> everyCage() {
    std::vector<int> cages(lastCage);
    std::iota(cages.begin(), cages.end(), 1);
    cages.push_back(finalCage);
    return cages;
}

// One test per cage, so that the sharded runs share the cages out between them.
class CageShielding : public testing::TestWithParam<int> {};

TEST_P(CageShielding, NothingHiddenCanBeTouchedAtAnyStage) {
    const std::string scene = fmt::format("Level{}", GetParam());
    if (std::ranges::count(Solutions::scenes(), scene) == 0) GTEST_SKIP() << scene << " has no solution yet";
    Playthrough game({scene});
    Player player(game);
    std::map<std::string, std::string> leaks;
    int checked = 0;
    player.observer.onSight = [&](std::string_view label) {
        // Once the cage is won, what is seen is the curtain and the menu that the game goes on to.
        if (LevelBase::levelCompleted || Playthrough::levelFinished) return;
        for (const auto& [name, how] : findLeaks()) leaks.try_emplace(name, fmt::format("{}, at {}", how, label));
        ++checked;
    };
    // A part that turns over sweeps what it carries behind drawing between the pictures, and a door that swings open
    // still stands before what it covers until it rests, so every control is also looked at through each fifth of
    // every such turn.
    std::map<const Element*, int> fifthOf;
    game.afterStep = [&] {
        if (LevelBase::levelCompleted) return;
        // Parts that swing together are looked at once, under the name of the first.
        std::string stage;
        for (const Element* part : LevelBase::elements) {
            if (!LevelBase::turnsOver(part)) {
                fifthOf.erase(part);
                continue;
            }
            const int fifth = static_cast<int>(part->current * 5);
            const auto [seen, isNew] = fifthOf.try_emplace(part, fifth);
            if (isNew || seen->second == fifth) continue;
            const int crossed = std::max(fifth, std::exchange(seen->second, fifth)) * 20;
            if (stage.empty()) stage = fmt::format("at {}% of {}'s turn", crossed, part->localName);
        }
        if (stage.empty()) return;
        for (const auto& [name, how] : findLeaks()) leaks.try_emplace(name, fmt::format("{}, {}", how, stage));
    };
    Solutions::play(scene, player);
    for (const auto& [name, how] : leaks) ADD_FAILURE() << scene << ": " << name << " can be touched " << how;
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryCage, CageShielding, testing::ValuesIn(everyCage()),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Level{}", info.param); });

TEST(CageShieldingCheck, FindsWhatAMissingCoreLaysOpen) {
    Playthrough game({"Level1"});
    Player(game).waitUntilFree();
    LevelBase1::insideCol->usable = false;
    EXPECT_THAT(findLeaks(), testing::Contains(testing::Key("castReveal#area")));
}

}  // namespace
}  // namespace hx
