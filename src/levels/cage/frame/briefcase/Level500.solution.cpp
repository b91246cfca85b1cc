#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase500Parts.h"
#include "playtest/Solution.h"

using Case = hx::LevelBase500Parts;
using hx::play::Drawn;
using hx::play::Player;

namespace {

constexpr std::array<std::string_view, 5> jars{Case::empButterflyDust, Case::empSalamander, Case::empTear,
                                               Case::empDragonTooth, Case::empMermaid};
constexpr std::array<std::string_view, 5> areas{Case::butterflyDustArea, Case::salamanderSkinArea, Case::frogTearsArea,
                                                Case::dragonToothArea, Case::mermaidScalesArea};

/// The recipe on the lid's scrolls: the picture beside each numeral, in the order of the numerals. The card under them
/// only works an example, so its numerals are not the recipe's.
std::vector<std::string> readRecipe(Player& player) {
    std::vector<Drawn> numerals, pictures;
    for (const std::string_view scroll : Case::scrollFlat_List) {
        for (Drawn& mark : player.drawn(scroll)) {
            if (mark.kind == "ingredient") pictures.push_back(mark);
            if (mark.kind == "symbol" && std::ranges::all_of(mark.value, ::isdigit)) numerals.push_back(mark);
        }
    }
    std::ranges::sort(numerals, {}, &Drawn::number);
    if (numerals.empty() || pictures.empty()) player.fail("the lid shows no recipe");
    std::vector<std::string> recipe;
    for (const Drawn& numeral : numerals) {
        recipe.push_back(std::ranges::min(pictures, {}, [&](const Drawn& picture) {
                             return distance(picture.pixel, numeral.pixel);
                         }).value);
    }
    return recipe;
}

/// Taps the jar whose label shows the picture, and unless it is the last, waits until it is back in the rack: the last
/// takes the briefcase away.
void pour(Player& player, std::string_view picture, bool last) {
    for (const std::string_view jar : jars) {
        for (const Drawn& label : player.drawn(jar, "ingredient")) {
            if (label.value != picture) continue;
            player.tap(*std::ranges::min_element(
                areas, {}, [&](std::string_view area) { return distance(player.see(area).pixel, label.pixel); }));
            if (last) return;
            // Lifted, tipped over the bowl, and back in the rack, when the next may be tapped.
            player.wait(0.6f);
            player.look("lifting");
            player.wait(0.45f);
            player.look("pouring");
            player.waitUntilStill(jar);
            player.look("home");
            return;
        }
    }
    player.fail(fmt::format("no jar shows {}", picture));
}

}  // namespace

HX_INGREDIENTS_FOUND(Level500)

HX_SOLUTION(Level500) {
    std::vector<std::string> recipe;
    player.puzzle(0, [&] {
        player.tap(Case::briefcaseArea);
        player.waitForCamera();
        player.waitUntilStill(Case::scrollFlat_2);
        player.look("open");
        recipe = readRecipe(player);
        // Each jar goes home before the next can be poured.
        for (size_t step = 0; step + 1 < recipe.size(); ++step) pour(player, recipe[step], false);
    });
    player.step("the last pour", [&] { pour(player, recipe.back(), true); });
    player.step("the flight", [&] {
        const auto waitToSee = [&](std::string_view what, std::string_view widget, float timeout) {
            player.waitUntil(
                what, [&] { return player.isShown(widget); }, timeout);
        };
        waitToSee("the flight's first words", "EndFlyText", 40);
        player.wait(1);
        player.look("flight");
        waitToSee("the phoenixes", "phoenixes/Phoenix1", 60);
        player.wait(3);
        player.look("phoenixes");
        waitToSee("a dragon beside", "endDragons/EndDragon0", 60);
        player.wait(3);
        player.look("dragon");
        waitToSee("the picture to go black", "EndFlyFade", 120);
        player.look("dark");
        player.waitUntil("the thanks", [&] { return player.shownText("levelCompleteTxt").has_value(); });
        player.wait(2);
        player.look("thanks");
    });
}
