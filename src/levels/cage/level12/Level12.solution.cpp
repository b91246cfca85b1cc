#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "LevelBase12Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase12Parts;

bool isNumeral(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The nine buttons of a hint's card, row by row from the top left, one with its jewel gold being a button pressed in;
/// and the sign over them.
struct Card {
    std::string sign;
    std::vector<bool> pressed;
};

Card readCard(Player& player, std::string_view card) {
    const auto dots = player.drawn(card, "press");
    if (dots.size() != 9) player.fail("the card does not show nine buttons");
    std::vector<Vec2> places;
    for (const Drawn& dot : dots) places.push_back(dot.pixel);
    const auto cells = player.cellsOnBoard(places);
    Card read{.pressed = std::vector<bool>(9, false)};
    for (size_t k = 0; k < dots.size(); ++k) read.pressed[cells[k]] = dots[k].value == "1";
    const auto signs = player.drawn(card, "symbol");
    if (signs.size() != 1) player.fail("the card shows no one sign");
    read.sign = signs.front().value;
    return read;
}

std::string doorName(int n) {
    return "toiletDoor_" + std::to_string(n);
}

/// Each dial of the picture among the bars, by the number under it: the stop at which its pointer's head stands.
std::map<std::string, float> readDials(Player& player) {
    player.zoomTo("hint1Zoom");
    player.look("dial-picture");
    std::map<std::string, float> stops;
    const auto heads = player.drawn("dialBoard", "stop");
    for (const Drawn& numeral : player.drawn("dialBoard", "symbol")) {
        if (!isNumeral(numeral.value) || heads.empty()) continue;
        // The number stands under its dial.
        const auto& head = std::ranges::min(heads, {}, [&](const Drawn& each) {
            const Vec2 off = each.pixel - numeral.pixel;
            return off.y < 0 ? 1e9f : std::hypot(off.x, off.y);
        });
        stops[numeral.value] = head.number();
    }
    if (stops.size() != 4) player.fail("the picture does not show four numbered dials");
    return stops;
}

/// Swings a door by feel, a little at a time across its hinge, until it stands beyond the goal on the way there, and
/// lets it go. Let go nearly shut, it shuts.
void swingTo(Player& player, const std::string& door, float goal) {
    player.grab(door);
    Vec2 finger = player.fingerPosition();
    float last = player.see(door).pose;
    const float way = goal > last ? 1.0f : -1.0f;
    float step = 10;
    for (int moves = 0; moves < 300 && (goal - last) * way > 0; ++moves) {
        finger.x += step;
        player.fingerGlide(finger, 0.034f);
        const float now = player.see(door).pose;
        if ((now - last) * way < 0) step = -step;
        last = now;
    }
    player.release();
    player.wait(1);
}

void swingShut(Player& player, const std::string& door) {
    swingTo(player, door, 0.03f);
}

/// Tries the pair's sliders one at a time until the door springs ajar; the other door of the pair, if it springs
/// instead, is shut again, for the sliders stand still while either door is open.
void springDoor(Player& player, int door) {
    const int first = (door - 1) / 2 * 2 + 1;
    const std::string other = doorName(door == first ? first + 1 : first);
    for (int tries = 0; tries < 6; ++tries) {
        if (player.see(doorName(door)).pose > 0.05f) return;
        if (player.see(other).pose > 0.05f) {
            swingTo(player, other, 0.45f);
            swingShut(player, other);
        }
        const std::string slider = "toiletSlider_" + std::to_string(first + tries % 2);
        player.slide(slider, player.see(slider).pose < 0.5f ? 1.0f : 0.0f);
        player.wait(1.5f);
    }
    if (player.see(doorName(door)).pose <= 0.05f) player.fail("no setting of the sliders opens the door");
}

// The picture among the bars shows where each door's dial must point. Each door is sprung by its pair of sliders,
// swung open, its dial turned, and swung shut again, so that the sliders move for the next.
void openToiletBox(Player& player) {
    const auto stops = readDials(player);
    player.zoomTo("boxToiletZoom");
    player.look("toilet-box");
    for (int n = 1; n <= 4; ++n) {
        const auto numbers = player.drawn(doorName(n), "symbol");
        if (numbers.empty() || !stops.contains(numbers.front().value)) player.fail("a door bears no dial's number");
        const float stop = stops.at(numbers.front().value);
        springDoor(player, n);
        // Swung wide, as a player leaves it to reach the dial, so that the leaf stands clear of the dial's marks.
        swingTo(player, doorName(n), 0.9f);
        player.wait(0.5f);
        if (n == 1) player.look("dial");
        player.turnTo("toiletRotator_" + std::to_string(n), stop / 8);
        player.wait(1);
        if (n < 4) swingShut(player, doorName(n));
    }
    player.watch("boxToilet");
    player.look("toilet-box-back");
    player.slide("toiletOpener", 1);
    player.watch("mainToiletDoor_1");
    player.take("toiletPaperPickup");
}

Card burnBoard(Player& player) {
    player.zoomTo("hint2Zoom");
    player.learnSpell();
    player.look("board");
    player.castSpell("fireHint2Click", hx::GestureType::Fire);
    player.watch("woodBurn");
    player.watch("empFire");
    player.look("burned-board");
    return readCard(player, "burnedCard");
}

Card unrollPaper(Player& player) {
    player.zoomTo("toiletZoom");
    player.look("holder");
    player.useItem("itemPaper", "placePaperZoom");
    player.slide("toiletDrag", 1);
    player.watch("toiletPlaced");
    player.look("paper");
    return readCard(player, "toiletPlaced");
}

Card openSpellBox(Player& player) {
    player.zoomTo("hintBoxZoom");
    player.look("spell-box");
    player.castSpell("castRevealZoom", hx::GestureType::Reveal);
    player.watch("mainBoxuPsomething");
    player.look("spell-box-open");
    return readCard(player, "hintBox");
}

// The window over the buttons shows the sign of the hint whose pattern it wants. The buttons of the full dots are
// pressed in, and the box takes the pattern when all nine rest: they spring out again.
void enterPattern(Player& player, const std::vector<Card>& cards, std::string_view last) {
    player.zoomTo("mainBoxZoom");
    player.waitUntilStill("rotatingHint");
    player.look("window");
    const auto signs = player.drawn("rotatingHint", "symbol");
    if (signs.size() != 1) player.fail("the window shows no one sign");
    const auto card = std::ranges::find(cards, signs.front().value, &Card::sign);
    if (card == cards.end()) player.fail("no hint bears the window's sign");
    std::vector<Vec2> places;
    for (const std::string_view button : Parts::buttons_List) places.push_back(player.see(button).pixel);
    const auto cells = player.cellsOnBoard(places);
    for (size_t k = 0; k < cells.size(); ++k) {
        if (card->pressed[cells[k]]) player.tap(Parts::buttons_List[k]);
        // Part of the way in, the buttons pushed in shine and those left out do not.
        if (k == 4) player.look("buttons-half");
    }
    player.waitUntil("the buttons to spring out", [&] {
        return std::ranges::all_of(Parts::buttons_List, [&](std::string_view b) { return player.see(b).pose < 0.02f; });
    });
    if (last == "mainBox") {
        player.watch(last);
    } else {
        player.waitUntilStill(last);
    }
}

void takeKey(Player& player) {
    player.zoomTo("mainBoxZoom");
    player.look("key");
    player.take("Key");
}

void takeGems(Player& player) {
    player.takeGem("gem1");

    player.takeGem("gem2Zoom", "gem2", "gem2Door", [&] { player.roll("gem2Door", 1, {0, -1}); });
    player.takeGem("gem3Zoom", "gem3", "gem3Slider", [&] { player.slide("gem3Slider", 1); });
}

}  // namespace

HX_SOLUTION(Level12) {
    std::vector<Card> cards;
    player.puzzle(0, [&] { openToiletBox(player); });
    player.puzzle(1, [&] { cards.push_back(burnBoard(player)); });
    player.puzzle(2, [&] { cards.push_back(unrollPaper(player)); });
    player.puzzle(3, [&] { cards.push_back(openSpellBox(player)); });
    player.puzzle(4, [&] { enterPattern(player, cards, "rotatingHint"); });
    player.puzzle(5, [&] { enterPattern(player, cards, "rotatingHint"); });
    player.puzzle(6, [&] { enterPattern(player, cards, "mainBox"); });
    takeKey(player);
    takeGems(player);
    player.readNote();
    player.openCage();
}
