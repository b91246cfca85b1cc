/*
 * Plays the seventh cage by what can be seen on the screen: positions, poses and drawn symbols are
 * read first, and the drags are worked out from them. The coin from the first box opens the
 * second, which yields the handle; the code read under the Reveal spell sets the discs, and these
 * free the slot in which the handle turns the key door. The code is the one result handed from
 * step to step in a variable. The gems and the note come after the key, and the cage is opened
 * last.
 */
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Player;

// The notch of each slot is where its running slider must be stopped: the blocking slider is pushed in so far, while
// the runner is at home, that the two meet there.
void openSliders(Player& player) {
    player.zoomTo("slidersZoom");
    player.look("sliders");
    for (const std::string pair : {"1", "2"}) {
        const std::string running = "autoSlider_" + pair, blocking = "sliderMover_" + pair;
        const float height = player.see(running).pixel.y;
        const auto notches = player.drawn("boxCoin1", "notch");
        if (notches.empty()) player.fail("the slots show no notch");
        // Each runner takes the notch nearest to its own height: with the runner at y 300 and
        // notches at 310 and 420, the distances are 10 and 120 and the first is chosen. An empty
        // list has no minimum, hence the check before.
        const auto notch =
            std::ranges::min(notches, {}, [&](const auto& each) { return std::abs(each.pixel.y - height); });
        // How far the runner goes for a share of its travel, seen as it sets off and as it is half way.
        player.waitUntil("the runner to be home", [&] { return player.see(running).pose < 0.02f; });
        const hx::play::Seen home = player.see(running);
        player.waitUntil("the runner to be under way", [&] { return player.see(running).pose > 0.5f; });
        const hx::play::Seen away = player.see(running);
        // A straight line through the two sightings turns the notch's pixel into a pose. With home
        // at pose 0.01 and x 100, away at 0.51 and x 200, and the notch at x 160, the share is
        // 0.01 + 60 / 100 * 0.5 = 0.31.
        const float share =
            home.pose + (notch.pixel.x - home.pixel.x) / (away.pixel.x - home.pixel.x) * (away.pose - home.pose);
        // The level pushes the blocking slider back out of the runner's way: a runner at 0.5
        // leaves it room for 0.49 only, one at 0.05 leaves 0.94.
        player.waitUntil("the runner to be home", [&] { return player.see(running).pose < 0.05f; });
        // Mirrors roomBeside in the level, which leaves the runner 1 - (blocking + 0.01). For a
        // share of 0.31 the blocker goes to 0.68, and the runner is stopped at 0.31, on the notch.
        player.slideAmongMoving(blocking, 0.99f - share);
        player.wait(2.5f);
    }
    player.watch("empBoxCoin");
}

void takeCoin(Player& player) {
    player.zoomTo("coin1Zoom");
    player.look("ring");
    // Both knobs go to a third of a turn. As knob 2 counts from the point opposite knob 1's zero,
    // they end half a turn apart, well clear of the sixth that the level keeps between them.
    player.turnTo("roundSlider_1", 2.0f / 6);
    player.turnTo("roundSlider_2", 2.0f / 6);
    player.wait(1.5f);
    player.look("coin-doors");
    player.roll("coinDoors_1", 0.4f, {1, 0});
    player.roll("coinDoors_2", 0.4f, {-1, 0});
    player.wait(1.5f);
    player.take("coinPickup");
}

void takeHandle(Player& player) {
    player.zoomTo("puzzle2Zoom");
    player.look("second-box");
    player.useItem("itemCoin", "coinPlace");
    player.watch("fourPushers");
    player.wait(1.5f);
    // Each door is taken by its free edge and rolled outwards, towards its hinge on the rim.
    const float hub = player.see("bigRotator").pixel.x;
    for (int door = 1; door <= 4; ++door) {
        const std::string name = fmt::format("doorCoinOut_{}", door);
        // The door's side of the hub gives the direction: with the hub at x 400, a door at 350 is
        // rolled left and one at 450 right.
        player.roll(name, 1, {player.see(name).pixel.x < hub ? -1.0f : 1.0f, 0});
    }
    player.wait(1.5f);
    player.look("big-rotator");
    // Goes beyond the half turn that the level passes to animateToEnd for this rotator.
    player.turnTo("bigRotator", 0.7f);
    player.watch("doorsPuzzle2_1");
    player.take("rotatorPickup");
}

std::vector<std::string> readCode(Player& player) {
    player.zoomTo("revealHintZoom");
    player.look("reveal");
    player.castSpell("castReveal", hx::GestureType::Reveal);
    player.watch("revealHint");
    std::vector<std::string> code;
    for (const auto& each : player.drawnLeftToRight("hintLetters", "symbol")) {
        // Keeps the symbols that are not plain numbers, the reverse of a digit filter; left to
        // right order makes the first one belong to disc 1.
        if (each.value.find_first_not_of("0123456789") != std::string::npos) code.push_back(each.value);
    }
    return code;
}

// Each disc is rolled a sixth at a time until the symbol of the code faces the player.
void setDiscs(Player& player, const std::vector<std::string>& code) {
    player.zoomTo("keyZoom");
    player.look("discs");
    for (size_t disc = 0; disc < code.size(); ++disc) {
        const std::string name = fmt::format("rotators_{}", disc + 1);
        for (int tries = 0; tries < 6; ++tries) {
            const auto symbols = player.drawn(name, "symbol");
            if (symbols.empty()) player.fail("the disc shows no symbol");
            // The symbol nearest to the player counts as the one in front.
            const auto front = std::ranges::min(symbols, {}, &hx::play::Drawn::distance);
            if (front.value == code[disc]) break;
            // The pose is read afresh for each roll, so every step of a sixth starts from where
            // the disc now stands.
            player.roll(name, player.see(name).pose + 1.0f / 6, {0, 1});
            player.wait(1);
        }
    }
    player.wait(1);
}

void turnKey(Player& player) {
    // The level lets the handle be placed only when this door is at least half open.
    player.watch("rotatorSlotDoor");
    player.useItem("itemRotator", "placeRotator");
    player.watch("rotatorPlaced");
    player.look("handle");
    player.turnTo("rotatorPlaced", 0.7f);
    player.watch("keyDoor");
    player.take("Key");
}

void takeGems(Player& player) {
    player.takeGem("gem1");
    player.zoomTo("revealHintZoom");
    player.slide("leverGem2", 1);
    player.watch("leverGem2");
    player.takeGem("gem2");
}

void takeThirdGem(Player& player) {
    player.zoomTo("secretCoinZoom");
    player.look("secret-rotators");
    // Both rotators are needed, as the gem becomes usable only when both of its doors have opened
    // far enough.
    player.turnTo("secretGemRot_1", 0.7f);
    player.turnTo("secretGemRot_2", 0.7f);
    player.watch("secretGemDoor_2");
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level7) {
    player.puzzle(0, [&] {
        openSliders(player);
        takeCoin(player);
    });
    player.puzzle(1, [&] { takeHandle(player); });
    // Declared outside the puzzles because one lambda fills it and the next reads it.
    std::vector<std::string> code;
    player.puzzle(2, [&] { code = readCode(player); });
    player.puzzle(3, [&] { setDiscs(player, code); });
    player.puzzle(4, [&] { turnKey(player); });
    takeThirdGem(player);
    takeGems(player);
    player.readNote();
    player.openCage();
}
