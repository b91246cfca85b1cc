#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LevelBase25Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::play::Player;

/// The stop of a part with four round stops, from how far it has turned.
int quarterOf(Player& player, const std::string& part) {
    return static_cast<int>(std::lround(player.see(part).pose * 4)) % 4;
}

/// Presses a button and waits until the part that it turns has come to rest again.
void pressAndWait(Player& player, const std::string& button, const std::string& turned) {
    player.tap(button);
    player.waitUntil("the button goes in", [&] { return player.see(button).pose > 0.9f; });
    player.waitUntil("the button comes out", [&] { return player.see(button).pose < 0.01f; });
    player.waitUntilStill(turned);
}

// The arrows of the three discs must point alike. The third turns with the second until ice holds it: Freeze it, turn
// the second round to the third, then the first round to them.
void turnDiscs(Player& player) {
    player.zoomTo("torch2DownZoom");
    player.look("discs");
    player.castSpell("iceCubesCast", hx::GestureType::Freeze);
    player.waitUntilStill("cubeIce");
    player.look("discs-frozen");
    pressAndWait(player, "buttonsSquare_4", "likoviRotators_2");
    for (int k = 0; k < 4 && quarterOf(player, "likoviRotators_2") != quarterOf(player, "likoviRotators_3"); ++k) {
        pressAndWait(player, "buttonsSquare_1", "likoviRotators_2");
    }
    pressAndWait(player, "buttonsSquare_3", "likoviRotators_1");
    const auto opened = [&] { return player.see("squareDoor").pose > 0; };
    for (int k = 0;
         k < 4 && !opened() && quarterOf(player, "likoviRotators_1") != quarterOf(player, "likoviRotators_3"); ++k) {
        pressAndWait(player, "buttonsSquare_2", "likoviRotators_1");
    }
    player.watch("squareDoor");
    player.take("squarePickup");
}

// Written out: the moves were found from the drawn rings, whose grooves meet from ring to ring at a quarter turn's
// stops, and the numerals by the seats where each slider belongs.
void solveLabyrinth(Player& player) {
    player.zoomTo("circlePuzzleZoom");
    player.look("labyrinth");
    pressAndWait(player, "buttonsCircle_3", "labCubes_1");
    pressAndWait(player, "buttonsCircle_3", "labCubes_1");
    player.lead("labSliders_1", {"empLabPath_02"});
    player.lead("labSliders_3", {"empLabPath_10"});
    pressAndWait(player, "buttonsCircle_1", "labCubesGlow_2");
    pressAndWait(player, "buttonsCircle_4", "labCubes_2");
    player.lead("labSliders_1", {"empLabPath_05"});
    player.lead("labSliders_2", {"empLabPath_08"});
    pressAndWait(player, "buttonsCircle_4", "labCubes_2");
    player.lead("labSliders_1", {"empLabPath_09"});
    player.lead("labSliders_2", {"empLabPath_02"});
    player.watch("circleDoor");
    player.take("circlePickup");
}

/// The cell of each of four points on a board of two by two, row by row from the top left, from where they lie on the
/// screen.
std::vector<int> cellsOfFour(const std::vector<hx::Vec2>& pixels) {
    std::vector<float> xs;
    std::vector<float> ys;
    for (const hx::Vec2& pixel : pixels) {
        xs.push_back(pixel.x);
        ys.push_back(pixel.y);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const float middleX = (xs[1] + xs[2]) / 2;
    const float middleY = (ys[1] + ys[2]) / 2;
    std::vector<int> cells;
    for (const hx::Vec2& pixel : pixels) cells.push_back((pixel.y > middleY ? 2 : 0) + (pixel.x > middleX ? 1 : 0));
    return cells;
}

// The circle opens the doors on the dragon's four pieces: each goes to the place of its part of the picture, two at a
// time.
void openBigBox(Player& player) {
    player.zoomTo("bigBoxZoom");
    player.useItem("itemCircle", "placeCircleZoom");
    player.watch("bigDoor_1");
    player.look("dragon");
    std::vector<hx::Vec2> pixels;
    std::vector<int> wanted;
    for (int piece = 1; piece <= 4; ++piece) {
        const std::string name = "dracoGrafClick_" + std::to_string(piece);
        const auto parts = player.drawn(name, "piece");
        if (parts.size() != 1) player.fail(name + " shows no part of the picture");
        // The picture's parts are counted from its lower left, row by row upwards.
        const int part = static_cast<int>(parts.front().number());
        wanted.push_back((1 - part / 2) * 2 + part % 2);
        pixels.push_back(player.see(name).pixel);
    }
    std::vector<int> at = cellsOfFour(pixels);
    for (size_t piece = 0; piece < at.size(); ++piece) {
        while (at[piece] != wanted[piece]) {
            const auto other = std::ranges::find(at, wanted[piece]);
            if (other == at.end()) player.fail("no piece stands where one belongs");
            const auto partner = static_cast<size_t>(other - at.begin());
            player.swap("dracoGrafClick_" + std::to_string(piece + 1), "dracoGrafClick_" + std::to_string(partner + 1));
            std::swap(at[piece], at[partner]);
        }
    }
    player.look("dragon-whole");
    player.watch("dragonRotator");
    player.castSpell("castFreeze", hx::GestureType::Freeze);
    player.waitUntilStill("icegear");
    player.slide("frozenDoor", 1.0f);
    player.wait(0.5f);
    player.take("rotatorPickup");
}

void openLid(Player& player) {
    player.zoomTo("bigBoxZoom");
    player.useItem("itemRotator", "placeRotatorZoom");
    player.wait(1.2f);
    player.turnTo("rotatorPlaced", 1.0f);
    player.watch("bigTopDoor");
    player.waitUntilStill("bigTopDoor");
    player.wait(1.5f);
    player.tap("buttonRotate");
    player.watch("bigBoxRot");
    player.castSpell("castRevealZoom", hx::GestureType::Reveal);
    player.waitUntil("the code lights", [&] { return player.see("eglaShow").pose > 0.99f; });
    player.look("square-code");
}

/// Turns each code rotator to the stop of its numeral.
void setRotators(Player& player, const char* zoom, const char* family, const std::vector<int>& code) {
    player.zoomTo(zoom);
    for (size_t k = 0; k < code.size(); ++k) {
        const std::string rotator = std::string(family) + std::to_string(k + 1);
        if (code[k] != 0) player.roll(rotator, static_cast<float>(code[k]) / 6, {0, -1});
        player.waitUntilStill(rotator);
        if (k + 2 == code.size()) player.look("drums");
    }
}

std::vector<int> numeralsOf(Player& player, const char* part) {
    std::vector<int> numbers;
    for (const auto& mark : player.drawnLeftToRight(part, "symbol")) numbers.push_back(static_cast<int>(mark.number()));
    return numbers;
}

void takeMetal(Player& player) {
    player.zoomTo("bigBoxZoom");
    const std::vector<int> code = numeralsOf(player, "eglaShow");
    setRotators(player, "squareRotatorsZoom", "squareRotators_", code);
    player.watch("doorsBottom_2");
    player.take("metalPickup");
}

// The square brings out the buttons, which turn the cards over: each suit with its number. Reveal lights the suits'
// order.
std::map<std::string, int> readCards(Player& player) {
    player.zoomTo("circleBoxZoom");
    player.useItem("itemSquare", "squarePlaceZoom");
    player.watch("buttonsSidesHolder");
    for (int k = 1; k <= 9; ++k) player.tap("hintButtons_" + std::to_string(k));
    player.wait(1.5f);
    player.look("cards");
    std::map<std::string, int> numbers;
    for (int k = 1; k <= 9; ++k) {
        const auto marks = player.drawn("sidesHints_" + std::to_string(k), "symbol");
        if (marks.size() == 2) numbers[marks[0].value] = static_cast<int>(marks[1].number());
    }
    player.zoomTo("secretZoom");
    player.castSpell("castSecretReveal", hx::GestureType::Reveal);
    player.waitUntil("the suits light", [&] { return player.see("secretLetters").pose > 0.99f; });
    player.look("suits");
    return numbers;
}

void takeLiquidKey(Player& player, const std::map<std::string, int>& numbers) {
    player.zoomTo("secretZoom");
    std::vector<int> code;
    for (const auto& suit : player.drawnLeftToRight("secretLetters", "symbol")) code.push_back(numbers.at(suit.value));
    setRotators(player, "circleRotatorsZoom", "circleRotators_", code);
    player.watch("doorsBottom_1");
    player.take("keyLiqPickup");
}

void fillForge(Player& player) {
    player.zoomTo("keyBoxZoom");
    player.useItem("itemKeyLiq", "placeKeyLiq");
    player.watch("keyDoors_1");
    player.useItem("itemMetal", "placeMetal");
}

void forgeKey(Player& player) {
    player.zoomTo("keyBoxZoom");
    player.castSpell("castFireDissolve", hx::GestureType::Fire);
    player.watch("metalPlace");
    player.watch("keyHolder");
    player.look("forge-turned");
    player.castSpell("castForce", hx::GestureType::Force);
    player.watch("keyHolder");
    player.look("key-shaped");
    player.castSpell("keyFreezeCast", hx::GestureType::Freeze);
    player.waitUntil("the key is set", [&] { return player.see("dissolveKey").pose > 0.99f; });
}

void takeGems(Player& player) {
    player.zoomTo("gem1Zoom");
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
    // An orbit that sets off from the door may already have swung it open.
    player.waitUntilStill("gem2Door");
    if (player.see("gem2Door").shown && player.see("gem2Door").pose < 0.5f) player.roll("gem2Door", 1, {1, 0});
    player.wait(1.5f);
    player.takeGem("gem2");
    player.zoomTo("gem3Zoom");
    player.slide("gem3Slider", 0.6f);
    player.wait(1.5f);
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level25) {
    std::map<std::string, int> numbers;
    player.puzzle(0, [&] { turnDiscs(player); });
    player.puzzle(1, [&] { solveLabyrinth(player); });
    player.puzzle(2, [&] { openBigBox(player); });
    player.puzzle(3, [&] { openLid(player); });
    player.puzzle(4, [&] { takeMetal(player); });
    player.puzzle(5, [&] { numbers = readCards(player); });
    player.puzzle(6, [&] { takeLiquidKey(player, numbers); });
    player.puzzle(7, [&] { fillForge(player); });
    player.puzzle(8, [&] { forgeKey(player); });
    player.zoomTo("keyBoxZoom");
    player.take("Key");
    takeGems(player);
    player.readNote();
    player.openCage();
}
