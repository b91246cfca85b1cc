#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "LevelBase17Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase17Parts;

template <class List>
std::vector<std::string> names(const List& list) {
    return {list.begin(), list.end()};
}

template <class List>
std::vector<std::string_view> views(const List& list) {
    return {list.begin(), list.end()};
}

const Drawn& nearestOf(Player& player, const std::vector<Drawn>& marks, Vec2 pixel) {
    if (marks.empty()) player.fail("no mark to compare with");
    return *std::ranges::min_element(marks, {}, [&](const Drawn& mark) { return distance(mark.pixel, pixel); });
}

// Waits until the part has stopped moving, as a person waits for a hook to settle.
void settle(Player& player, const std::string& part) {
    player.wait(0.3f);
    player.waitUntilStill(part);
}

// Each front weight hangs beside a star where it must hang and a ring where it must not. Ice makes a weight heavier:
// Freeze sends one down to a lower star, Fire lets one rise to a higher.
void freeFrontWeights(Player& player) {
    player.zoomTo("weightsZoom");
    player.waitForCamera();
    player.learnSpell();
    player.wait(1.6f);
    player.look("front weights");
    const auto stars = player.drawn("boxWeights", "goal");
    for (const std::string which : {"1", "2"}) {
        // The star beside a weight stands to its right.
        const Vec2 weight = player.see("frontWeight_" + which).pixel;
        std::vector<Drawn> right;
        std::ranges::copy_if(stars, std::back_inserter(right),
                             [&](const Drawn& star) { return star.pixel.x > weight.x; });
        const float star =
            std::ranges::min(right, {}, [&](const Drawn& each) { return each.pixel.x - weight.x; }).pixel.y;
        const float reach = player.screenSize().x * 0.02f;
        if (std::abs(star - weight.y) < reach) continue;
        player.castSpell("castFront_" + which, star < weight.y ? hx::GestureType::Freeze : hx::GestureType::Fire);
        settle(player, "empHookFront_" + which);
    }
    player.watch("doorsFront_1");
}

// Each rope hook has a scale with a star where its pointer must stand. The hooks that must come down furthest get the
// heaviest weights; a weight that leaves its hook above its star is frozen, and one below it melted after freezing.
void hangRopeWeights(Player& player) {
    player.look("rope hooks");
    const std::vector<std::string> pickups{"weightPickupOne", "weightPickupTwo", "weightPickupThree"};
    std::vector<std::pair<int, std::string>> weights;  // pips, item
    for (size_t k = 0; k < pickups.size(); ++k) {
        const auto pips = player.drawn(pickups[k], "pips");
        if (pips.empty()) player.fail("a weight without its pips");
        weights.emplace_back(static_cast<int>(pips.front().number()), std::string(Parts::itemW1_List[k]));
        player.take(pickups[k]);
    }
    std::ranges::sort(weights, std::greater<>());
    const auto hooks = names(Parts::weightHook_List);
    const float gap = distance(player.see(hooks[0]).pixel, player.see(hooks[1]).pixel);
    const float reach = gap * 0.15f;
    // How far each hook must still come down to its star, in pixels.
    const auto shortOf = [&](size_t hook) {
        const auto star = player.drawn(Parts::weightNumbers_List[hook], "goal");
        if (star.size() != 1) player.fail("a scale without its one star");
        return player.see(hooks[hook]).pixel.y - star.front().pixel.y;
    };
    std::vector<size_t> order{0, 1, 2};
    std::ranges::sort(order, std::greater<>(), shortOf);
    // A weight of one pip leaves its hook at its ring, so it may hang on a hook that is already at its star.
    for (const size_t hook : order) {
        if (std::abs(shortOf(hook)) >= reach || weights.empty() || weights.back().first != 1) continue;
        player.useItem(weights.back().second, std::string(Parts::weightUpClick_List[hook]));
        weights.pop_back();
        settle(player, hooks[hook]);
        player.look("weight hung");
    }
    size_t next = 0;
    for (const size_t hook : order) {
        if (std::abs(shortOf(hook)) < reach) continue;
        if (next == weights.size()) player.fail("no weight is left for a hook");
        const std::string area(Parts::weightUpClick_List[hook]);
        player.useItem(weights[next++].second, area);
        settle(player, hooks[hook]);
        player.look("weight hung");
        bool frozen = false;
        if (shortOf(hook) > reach) {
            player.castSpell(area, hx::GestureType::Freeze);
            settle(player, hooks[hook]);
            frozen = true;
        }
        if (shortOf(hook) < -reach) {
            if (!frozen) {
                player.castSpell(area, hx::GestureType::Freeze);
                settle(player, hooks[hook]);
            }
            player.castSpell(area, hx::GestureType::Fire);
            settle(player, hooks[hook]);
        }
        if (std::abs(shortOf(hook)) > reach) player.fail("the hook does not come to its star");
    }
    player.watch("doorsWeight_2");
    player.take("trianglePickup");
}

void openHintDoors(Player& player) {
    player.zoomTo("weightsNumbersZoom");
    player.waitForCamera();
    player.useItem("itemTriangle", "placeItemTri");
    player.watch("triItemPlaced_1");
    player.wait(0.8f);
    player.look("levers");
    player.slide("triItemPlaced_1", 1);
    player.slide("triItemPlaced_2", 1);
    player.watch("doorHints_1");
    player.look("board");
}

// The dots of a plate show the board's buttons, row by row: a full dot is a button to push in.
void enterPattern(Player& player, const std::string& plate, bool lookHalfway = false) {
    const auto dots = player.drawn(plate, "pushed");
    if (dots.size() != 9) player.fail("a plate without its nine dots");
    std::vector<Vec2> dotPixels, buttonPixels;
    for (const Drawn& dot : dots) dotPixels.push_back(dot.pixel);
    const auto buttons = names(Parts::buttonsWeight2_List);
    for (const auto& button : buttons) buttonPixels.push_back(player.see(button).pixel);
    const auto dotCells = player.cellsOnBoard(dotPixels);
    const auto buttonCells = player.cellsOnBoard(buttonPixels);
    int pushed = 0;
    for (size_t d = 0; d < dots.size(); ++d) {
        if (dots[d].value != "1") continue;
        const auto button = std::ranges::find(buttonCells, dotCells[d]) - buttonCells.begin();
        player.tap(buttons.at(button));
        if (lookHalfway && ++pushed == 3) {
            player.waitUntilStill(buttons.at(button));
            player.look("pattern half entered");
        }
    }
    player.watch(plate);
}

void takeShower(Player& player) {
    player.watch("empWeights2");
    player.slide("showerSlider", 1);
    player.watch("doorsItemRound_1");
    player.take("showerPickup");
}

// The plates go onto the cells of their numbers, two at a time.
void swapPlates(Player& player) {
    player.zoomTo("boxUnhiderZoom");
    player.waitForCamera();
    player.look("plates");
    const auto plates = names(Parts::platesRotatorClick_List);
    const auto cellNumbers = player.drawn("empHide", "symbol");
    for (int round = 0; round < 9; ++round) {
        // In order, the plates give way to the board.
        if (!player.see(plates.front()).shown) return;
        std::map<int, std::string> onCell, ofNumber;
        for (const auto& plate : plates) {
            const auto number = player.drawn(plate, "symbol");
            if (number.empty()) player.fail(plate + " bears no number");
            const int cell = static_cast<int>(nearestOf(player, cellNumbers, player.see(plate).pixel).number());
            onCell[cell] = plate;
            ofNumber[static_cast<int>(number.front().number())] = plate;
        }
        const auto misplaced =
            std::ranges::find_if(onCell, [&](const auto& cell) { return ofNumber.at(cell.first) != cell.second; });
        if (misplaced == onCell.end()) return;
        player.swap(misplaced->second, ofNumber.at(misplaced->first));
        for (const auto& plate : plates) player.waitUntilStill(plate);
    }
    player.fail("the plates do not come into order");
}

// The ring turned once calls up the dragons' sequence, which is watched light by light and repeated on the buttons
// that bear the dragons' signs.
void repeatDragons(Player& player) {
    player.waitUntil("the board", [&] { return player.see("board").shown; });
    player.wait(1);
    player.look("dragons");
    player.turnTo("rotator", 0.7f);
    player.look("ring turned");
    const auto lights = names(Parts::dragonGlow_List);
    std::vector<size_t> sequence;
    std::vector<bool> lit(lights.size(), false);
    float dark = 0;
    player.waitUntil("the dragons' sequence", [&] {
        bool any = false;
        for (size_t k = 0; k < lights.size(); ++k) {
            const float glow = player.see(lights[k]).pose;
            if (glow > 0.8f && !lit[k]) {
                sequence.push_back(k);
                player.look("dragon lit");
            }
            if (glow > 0.8f) lit[k] = true;
            if (glow < 0.3f) lit[k] = false;
            any = any || glow > 0.05f;
        }
        dark = any ? 0 : dark + 1;
        return !sequence.empty() && dark > 45;
    });
    const auto buttons = views(Parts::buttonsGlow_List);
    for (const size_t light : sequence) {
        const auto sign = player.drawn(lights[light], "symbol");
        if (sign.empty()) player.fail("a dragon without its sign");
        const std::string button(player.bearerOf(buttons, sign.front().value));
        player.tap(button);
        player.look("dragon pressed");
        player.watch(button);
    }
    player.watch("empDragonRotator");
}

// Rolls each dial a sixth at a time until the letter faces the player. The last one right flies the view to the key.
void setDial(Player& player, const std::string& dial, const std::string& letter) {
    for (int tries = 0; tries < 6; ++tries) {
        const auto letters = player.drawn(dial, "symbol");
        if (letters.empty() && tries > 0) return;
        if (letters.empty()) player.fail("the dial shows no letter");
        if (std::ranges::min(letters, {}, &Drawn::distance).value == letter) return;
        player.roll(dial, player.see(dial).pose + 1.0f / 6, {0, 1});
        player.wait(0.8f);
    }
    player.fail("no stop of the dial shows " + letter);
}

// The shower is turned to each of its four stops; its slider pushed out along the groove turns the number at the arm's
// end into a letter. Each dial, under its number, takes that number's letter.
void spellCombination(Player& player) {
    player.look("shower seat");
    player.useItem("itemShower", "placeRotatorShower");
    player.wait(1.5f);
    player.waitUntilStill("rotatorShower");
    player.look("shower");
    const std::vector<std::string> ends{"empSlider_1", "empSlider_2", "empSlider_3", "empSlider_5"};
    std::map<std::string, std::string> letterOf;
    for (int stop = 0; stop < 4; ++stop) {
        if (stop > 0) {
            player.turnBy("rotatorShower", 0.25f);
            player.wait(0.6f);
            player.look("turned");
        }
        const auto groove = player.drawn("rotatorShower", "arm");
        if (groove.size() != 1) player.fail("the shower shows no groove");
        const auto end = std::ranges::min(
            ends, {}, [&](const std::string& each) { return distance(player.see(each).pixel, groove.front().pixel); });
        const Vec2 endPixel = player.see(end).pixel;
        const std::string number = nearestOf(player, player.drawn("empDragonRotator", "number"), endPixel).value;
        player.lead("rotatorSlider", {end});
        player.wait(0.5f);
        player.look("letter");
        letterOf[number] = nearestOf(player, player.drawn("empDragonRotator", "letter"), endPixel).value;
        player.lead("rotatorSlider", {"empSlider_4"});
        player.wait(0.5f);
    }
    player.zoomTo("combinationZoom");
    player.waitForCamera();
    player.look("dials");
    const auto numbers = player.drawn("combHolder", "symbol");
    for (const auto& dial : names(Parts::combinationRot_List)) {
        const std::string number = nearestOf(player, numbers, player.see(dial).pixel).value;
        if (!letterOf.contains(number)) {
            player.fail("no letter was found for the number " + number);
        }
        setDial(player, dial, letterOf.at(number));
    }
    player.watch("keyDoor");
    player.take("Key");
}

}  // namespace

HX_SOLUTION(Level17) {
    player.puzzle(0, [&] { freeFrontWeights(player); });
    player.puzzle(1, [&] { hangRopeWeights(player); });
    player.puzzle(2, [&] {
        openHintDoors(player);
        enterPattern(player, "hintsNumbers_1");
    });
    player.puzzle(3, [&] { enterPattern(player, "hintsNumbers_2", true); });
    player.puzzle(4, [&] { enterPattern(player, "hintsNumbers_3"); });
    player.puzzle(5, [&] {
        enterPattern(player, "hintsNumbers_4");
        takeShower(player);
    });
    player.puzzle(6, [&] {
        swapPlates(player);
        repeatDragons(player);
    });
    player.puzzle(7, [&] { spellCombination(player); });
    player.takeGem("gem1");
    player.takeGem("gem2Zoom", "gem2", "gem2Lever", [&] { player.slide("gem2Lever", 1); });
    player.zoomTo("gem3Zoom");
    player.roll("gem3Box", 0.5f, {0, 1});
    player.takeGem("gem3");
    player.readNote();
    // From the note, the door stands at the top edge of a tall screen, under the inventory: it is sought from the
    // orbit.
    player.backOut();
    player.openCage();
}
