#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Solution.h"

namespace {

using hx::play::Drawn;
using hx::play::Player;

/// The tube's shell opens by itself once its puzzle is solved; its button raises it.
void raiseTube(Player& player, int tube) {
    const std::string number = fmt::format("{:02}", tube);
    player.watch("sphereOpen_" + fmt::format("{:02}", std::array{0, 1, 3, 7, 5}[tube]));
    player.look("riser-" + number);
    player.tap("buttonTube_" + number);
    player.watch("riserTube_" + number);
}

/// The stop that a lever code drawn on the part shows for each lever, in the order of the levers.
std::vector<float> stopsDrawn(Player& player, std::initializer_list<std::string_view> parts) {
    std::vector<float> stops;
    for (const std::string_view part : parts) {
        for (const auto& stop : player.drawn(part, "stop")) stops.push_back(stop.number());
    }
    return stops;
}

// The tracks join where two cubes stand so that their grooves meet at the seam. From the groove that the slider
// stands in, the way up goes round the third cube and then twice round the top one.
void leadSlider(Player& player) {
    const auto lead = [&](std::initializer_list<int> points) {
        std::vector<hx::play::Part> parts;
        for (const int point : points) parts.emplace_back(fmt::format("empPathSlider_{:02}", point));
        player.lead("slider", parts);
    };
    // A quarter at a time, so that each stroke goes the short way.
    const auto turn = [&](int cube, std::initializer_list<float> stops) {
        for (const float stop : stops) player.roll(fmt::format("sliderCube_{:02}", cube), stop, {1, 0});
    };
    player.zoomTo("tubeDownZoom_02");
    player.look("stacked-cubes");
    lead({22, 23, 24, 14});
    turn(3, {0.75f});
    lead({27, 28});
    turn(3, {0.5f});
    lead({34, 33, 32, 31});
    turn(3, {0.75f, 0});
    lead({26, 25});
    turn(4, {0.25f});
    lead({26, 35, 36, 39, 40, 41, 42});
    turn(4, {0.5f, 0.75f});
    lead({30, 29});
    turn(4, {0});
    lead({30, 37, 38});
    raiseTube(player, 2);
}

// Each cube turns until its face shows its strip of the picture above them.
void turnLabCubes(Player& player) {
    player.zoomTo("tubeDownZoom_03");
    player.look("lab-cubes");
    // The first shows the strip two places on, and goes round by two quarters.
    player.roll("rotatorLabCube_01", 0.25f, {1, 0});
    for (int cube = 1; cube <= 4; ++cube) player.roll(fmt::format("rotatorLabCube_{:02}", cube), 0, {1, 0});
    raiseTube(player, 3);
}

/// The button whose number, as drawn, faces the player: in sight, and no other number in sight is nearer by much.
std::optional<std::string> bearerInFront(Player& player, int number) {
    std::vector<std::pair<std::string, Drawn>> shown;
    for (int button = 1; button <= 5; ++button) {
        const std::string name = fmt::format("simonButton_{:02}", button);
        for (const Drawn& mark : player.drawn(name, "symbol")) shown.emplace_back(name, mark);
    }
    if (shown.empty()) return std::nullopt;
    const float nearest =
        std::ranges::min(shown, {}, [](const auto& each) { return each.second.distance; }).second.distance;
    for (const auto& [name, mark] : shown) {
        if (mark.distance < nearest + 0.02f && mark.value == std::to_string(number)) return name;
    }
    return std::nullopt;
}

// The rotator turns the boxes, a quarter at a time; at each of its stops other numbers face the front. They are pressed
// from one up.
void pressInOrder(Player& player) {
    player.zoomTo("tubeDownZoom_04");
    player.look("button-boxes");
    for (int number = 1; number <= 5; ++number) {
        std::optional<std::string> button;
        for (int quarter = 0; !(button = bearerInFront(player, number)); ++quarter) {
            if (quarter == 4) player.fail(fmt::format("no button shows {} at the front", number));
            player.roll("rotator2", std::fmod(player.see("rotator2").pose + 0.25f, 1.0f), {1, 0});
        }
        player.tap(*button);
        player.wait(0.5f);
    }
    raiseTube(player, 4);
}

// The screws yield to the wand; behind the door the code of the foot levers.
void setFootLevers(Player& player) {
    player.zoomTo("gem2Zoom");
    player.look("hint-door");
    player.castSpell("MWScrewsZoom_01", hx::GestureType::Unlock);
    player.watch("hintLeversDoor");
    player.look("foot-lever-code");
    const std::vector<float> stops = stopsDrawn(player, {"hint2"});
    player.zoomTo("tubeDownZoom_01");
    player.look("foot-levers");
    for (int lever = 1; lever <= 4; ++lever) {
        // The rotator brings each lever to the front in turn.
        if (lever > 1) player.roll("rotator1", (lever - 1) * 0.25f, {1, 0});
        player.slide(fmt::format("leversFoot_{:02}", lever), stops.at(lever - 1) / 3);
    }
    raiseTube(player, 1);
}

// The risen tubes each show the stop of one lever.
void openFourLeverBox(Player& player) {
    std::vector<float> stops;
    for (int tube = 1; tube <= 4; ++tube) {
        player.zoomTo(fmt::format("tubeTopZoom_{:02}", tube));
        player.look(fmt::format("risen-tube-{:02}", tube));
        stops.push_back(stopsDrawn(player, {fmt::format("riserTube_{:02}", tube)}).at(0));
    }
    player.zoomTo("leversMainZoom");
    player.look("main-levers");
    for (int lever = 1; lever <= 4; ++lever) player.slide(fmt::format("leverKey_{:02}", lever), stops[lever - 1] / 3);
    player.watch("fourLeverBox");
    player.look("rotator-keys");
    player.turnTo("rotatorKey1_1", 1);
    player.turnTo("rotatorKey1_2", 1);
    player.watch("leverBoxDoors_01");
    player.take("keyPickup1");
}

void openLockBox(Player& player, int box, std::initializer_list<std::pair<const char*, const char*>> swaps) {
    player.zoomTo(fmt::format("boxPuzzle{}Zoom", box));
    player.useItem(fmt::format("itemKey{}", box), fmt::format("keyPlaced{}Zoom", box));
    player.watch(fmt::format("keyPlaced{}", box));
    player.turnTo(fmt::format("keyPlaced{}Background", box), 0.75f);
    player.watch(fmt::format("boxPuzzle{}", box));
    player.look(fmt::format("sums-{}", box));
    for (const auto& [first, second] : swaps) {
        player.swap(first, second);
        player.wait(0.5f);
    }
}

void takeGems(Player& player) {
    player.takeGem("gem1");
    // Above the gem, a hatch bears a sign that the close-up does not show.
    player.look("hatch-sign");

    player.zoomTo("gem2Zoom");
    // Let go past a fifth of its swing, it falls open.
    player.roll("secretGemDoor2", 0.3f, {0, -1});
    player.watch("secretGemDoor2");
    player.takeGem("gem2");

    player.zoomTo("gem3Zoom");
    player.look("gem3");
    player.slide("gem3Slider_01", 1);
    player.slide("gem3Slider_02", 1);
    player.watch("gem3Door");
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level2) {
    player.puzzle(0, [&] {
        // Written out: the way up the stacked cubes' grooves, which join only as the cubes are turned, is not yet
        // planned from them.
        leadSlider(player);
    });
    player.puzzle(1, [&] {
        // Written out: which strip of the picture each cube's faces bear is not yet read.
        turnLabCubes(player);
    });
    player.puzzle(2, [&] { pressInOrder(player); });
    player.puzzle(3, [&] { setFootLevers(player); });
    player.puzzle(4, [&] { openFourLeverBox(player); });
    player.puzzle(5, [&] {
        // Written out: the swaps that bring each row to its sum are not yet searched for from the numbers drawn.
        // Each row must reach the sum at its end.
        openLockBox(player, 1, {{"equateP1_03", "equateP1_07"}, {"equateP1_03", "equateP1_06"}});
        player.watch("keyDoor2_01");
        player.take("keyPickup2");
    });
    player.puzzle(6, [&] {
        // Written out: the swaps that bring each row and column to its sum are not yet searched for from the numbers
        // drawn. Each row and each column must reach its sum.
        openLockBox(player, 2,
                    {{"equateP2_06", "equateP2_01"}, {"equateP2_02", "equateP2_04"}, {"equateP2_02", "equateP2_07"}});
        player.watch("keyDoor3");
        player.take("keyPickup3");
    });
    player.puzzle(7, [&] {
        player.zoomTo("keyPlaced3Zoom");
        player.useItem("itemKey3", "keyPlaced3Clickl");
        player.look("rotators-holder");
        player.turnTo("keyPlaced3", 1);
        player.watch("rotatorsHolder");
        player.take("Key");
    });
    takeGems(player);
    // The sign on the hatch, seen from afar: a square that winds inwards, drawn from its top left corner.
    player.zoomTo("hiddenItemZoom");
    const std::array<hx::Vec2, 7> sign{{{-0.137f, 0.137f},
                                        {0.137f, 0.137f},
                                        {0.137f, -0.137f},
                                        {-0.137f, -0.137f},
                                        {-0.137f, 0.049f},
                                        {0.025f, 0.049f},
                                        {0.025f, -0.037f}}};
    player.castSpell("secretSpell", sign);
    player.watch("lift");
    // The scales are the player's for good, unless they were taken in an earlier play.
    if (player.see("mermaidScalesPickup").shown) player.tap("mermaidScalesPickup");
    player.readNote();
    player.openCage();
}
