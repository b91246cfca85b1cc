#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LevelBase23Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase23Parts;

/// The mark of a kind on a drum that faces the player: the nearest of those round it.
std::optional<Drawn> facing(Player& player, std::string_view drum, std::string_view kind) {
    auto marks = player.drawn(drum, kind);
    if (marks.empty()) return std::nullopt;
    return *std::ranges::min_element(marks, {}, &Drawn::distance);
}

/// Rolls a drum of six stops, stop after stop, until the mark that faces the player is the one wanted.
void rollUntilFacing(Player& player, std::string_view drum, std::string_view kind, const std::string& wanted) {
    for (int stop = 0; stop < 6; ++stop) {
        const auto seen = facing(player, drum, kind);
        if (seen && seen->value == wanted) return;
        // One stop on from where it stands: a stroke to the stop it already rests on would touch it and turn nothing.
        player.roll(drum, std::fmod(player.see(drum).pose + 1.0f / 6, 1.0f), {1, 0});
        player.waitUntilStill(drum);
    }
    const auto seen = facing(player, drum, kind);
    if (!seen || seen->value != wanted) player.fail(fmt::format("{} never shows {}", drum, wanted));
}

// The lever lights the six numbered lamps one after another; the buttons that then come out bear the same numerals
// and are pressed in the order in which the lamps lit. The right torch rises, and Fire lights it.
void pressAsTheLampsLit(Player& player) {
    player.zoomTo("keyBoxZoom");
    player.look("board");
    player.zoomTo("torch2DownZoom");
    player.look("lamps");
    player.slide("leverHintCircles", 1);
    std::vector<std::string_view> lit;
    // Each lamp is looked at once it is at its brightest, as it starts to fade, so that all are seen alike.
    float brightest = 0;
    bool looked = true;
    player.waitUntil(
        "the lamps light one after another",
        [&] {
            for (std::string_view lamp : Parts::lightHint_List)
                if (player.see(lamp).pose > 0.5f && std::ranges::find(lit, lamp) == lit.end()) {
                    lit.push_back(lamp);
                    brightest = 0;
                    looked = false;
                }
            if (!looked) {
                const float pose = player.see(lit.back()).pose;
                if (pose < brightest || pose > 0.99f) {
                    player.look(fmt::format("lamp-lit-{}", lit.size()));
                    looked = true;
                }
                brightest = std::max(brightest, pose);
            }
            return looked && lit.size() == Parts::lightHint_List.size();
        },
        30);
    player.waitUntil("the buttons come out", [&] { return player.see("rotateButtons").pose > 0.99f; });
    player.look("buttons");
    for (std::string_view lamp : lit) {
        const auto numerals = player.drawn(lamp, "symbol");
        if (numerals.empty()) player.fail(fmt::format("{} shows no numeral", lamp));
        const std::string_view button = player.bearerOf(Parts::buttonsSmall_List, numerals.front().value);
        player.tap(button);
        player.waitUntil("the button is in", [&] { return player.see(button).pose > 0.99f; });
        if (lamp == lit.front()) player.look("buttons-first-pressed");
    }
    player.waitUntil("the lamps light together", [&] {
        return std::ranges::all_of(Parts::lightHint_List,
                                   [&](std::string_view lamp) { return player.see(lamp).pose > 0.99f; });
    });
    player.look("buttons-pressed");
    // The torches before the right one rises, and as it rises: the one that moves is the one that the buttons brought.
    player.waitUntil("the right torch stirs", [&] { return player.see("torch2").pose > 0.01f; });
    player.look("torches-before");
    player.waitUntil("the right torch starts to rise", [&] { return player.see("torch2").pose > 0.4f; });
    player.look("right-torch-rising");
    player.waitUntil("the right torch rises", [&] { return player.see("torch2").pose > 0.99f; });
    player.look("right-torch");
    player.castSpell("torch2Cast", hx::GestureType::Fire);
    player.wait(0.6f);
    player.look("torch-burns");
    // Down on the board over the key box, the first torch only scorches it.
    player.zoomTo("keyBoxZoom");
    player.waitUntil("the torch is down", [&] { return player.see("torch2").pose > 0.99f; });
    player.wait(1);
    player.look("board-scorched");
}

// The sign over the three buttons: for each stop of their wheel, which its pips give, the buttons that stand in.
void setButtonsAsTheSignShows(Player& player) {
    player.zoomTo("likoviZoom");
    player.look("button-sign");
    const auto labels = player.drawn("cageCircleHint", "pips");
    const auto buttons = player.drawn("cageCircleHint", "button");
    if (labels.empty() || buttons.size() != labels.size() * 3)
        player.fail("the sign does not show three buttons a stop");
    std::vector<std::string_view> row(Parts::buttonsLikovi_List.begin(), Parts::buttonsLikovi_List.end());
    std::ranges::sort(row, {}, [&](std::string_view button) { return player.see(button).pixel.x; });
    // The buttons start out at every stop; once the last row wanted is set, the torch begins to rise.
    const float lowered = player.see("torch1").pose;
    int shownSet = 0;
    for (const Drawn& label : labels) {
        player.wait(0.7f);
        if (std::abs(player.see("torch1").pose - lowered) > 0.001f) break;
        // A button mark belongs to the label nearest to it up or down.
        std::vector<Drawn> marks;
        for (const Drawn& mark : buttons) {
            const auto nearest = std::ranges::min_element(
                labels, {}, [&](const Drawn& other) { return std::abs(other.pixel.y - mark.pixel.y); });
            if (&*nearest == &label) marks.push_back(mark);
        }
        if (marks.size() != row.size())
            player.fail(fmt::format("the row of {} pips has {} buttons", label.value, marks.size()));
        std::ranges::sort(marks, {}, [](const Drawn& mark) { return mark.pixel.x; });
        if (std::ranges::none_of(marks, [](const Drawn& mark) { return mark.value == "in"; })) continue;
        rollUntilFacing(player, "rotatorLikovi", "pips", label.value);
        if (shownSet == 1) player.look("buttons-next-face");
        for (size_t k = 0; k < row.size(); ++k) {
            const bool in = marks[k].value == "in";
            if (in == (player.see(row[k]).pose > 0.5f)) continue;
            player.tap(row[k]);
            player.waitUntilStill(row[k]);
        }
        if (shownSet < 2)
            player.look(++shownSet == 1 ? "buttons-set" : "buttons-set-next");
        else
            player.look(fmt::format("buttons-set-{}", label.value));
    }
    player.waitUntil("the left torch starts to rise", [&] { return player.see("torch1").pose > 0.4f; });
    player.look("left-torch-rising");
    player.waitUntil("the left torch rises", [&] { return player.see("torch1").pose > 0.99f; });
    player.look("left-torch");
    player.castSpell("torch1Cast", hx::GestureType::Fire);
    // The second torch comes down on the board over the key box, which burns away from the wheels.
    player.zoomTo("keyBoxZoom");
    player.waitUntil(
        "the board burns", [&] { return player.see("burnKey").pose > 0.5f; }, 30);
    player.look("board-burning");
    player.waitUntil(
        "the board has burnt away", [&] { return !player.see("burnKey").shown || player.see("burnKey").pose > 0.99f; },
        30);
    player.look("board-burnt");
}

// Cards are turned two by two, and remembered; once every face has been seen, the pairs are turned together.
void pairTheCards(Player& player) {
    player.zoomTo("memoryBoxZoom");
    player.look("cards");
    std::map<std::string, std::vector<std::string_view>> faces;
    std::set<std::string_view> open;
    // A card that is not of a pair with the one before turns back as soon as it is up, so its face is read as it
    // shows.
    const auto faceOf = [&](std::string_view card) {
        std::string face;
        player.waitUntil(fmt::format("{} shows its face", card), [&] {
            const auto symbols = player.drawn(card, "symbol");
            if (player.see(card).pose > 0.7f && !symbols.empty()) face = symbols.front().value;
            return !face.empty();
        });
        return face;
    };
    bool shownTwoUp = false;
    bool shownPair = false;
    int kept = 0;
    const auto turnPair = [&](std::string_view first, std::string_view second) {
        player.tap(first);
        const std::string a = faceOf(first);
        player.tap(second);
        const std::string b = faceOf(second);
        if (!std::exchange(shownTwoUp, true)) {
            player.waitUntil(fmt::format("{} is up", second),
                             [&] { return player.see(second).pose > 0.97f || player.see(first).pose < 0.9f; });
            player.look("cards-two-up");
        }
        player.wait(0.3f);
        player.waitUntil("the cards settle", [&] {
            return player.see(first).pose > 0.99f ||
                   (player.see(first).pose < 0.01f && player.see(second).pose < 0.01f);
        });
        if (player.see(first).pose > 0.99f) {
            open.insert({first, second});
            if (!std::exchange(shownPair, true)) player.look("cards-pair");
            if (++kept == 3) player.look("cards-pairs-kept");
        }
        return std::pair{a, b};
    };
    const auto& cards = Parts::memory_List;
    for (size_t k = 0; k + 1 < cards.size(); k += 2) {
        const auto [a, b] = turnPair(cards[k], cards[k + 1]);
        faces[a].push_back(cards[k]);
        faces[b].push_back(cards[k + 1]);
    }
    for (const auto& [face, pair] : faces) {
        if (pair.size() != 2) player.fail(fmt::format("{} cards show {}", pair.size(), face));
        if (!open.contains(pair[0])) turnPair(pair[0], pair[1]);
    }
    player.look("cards-all-up");
    player.waitUntil("the box turns round", [&] { return player.see("memoryBox").pose > 0.99f; });
    player.look("memory-box-turned");
    player.slide("leverItem", 1);
    player.waitUntilStill("roundItemDoor");
    player.look("round-piece-bare");
    player.take("roundItem");
    player.wait(1);
    player.look("round-piece-taken");
}

// The round piece goes on the doors of the hint box, which open a crack; pulled open, they bare the lever that turns
// the box.
void turnTheHintBox(Player& player) {
    // The memory box, its piece taken, and beside it the hint box on the next side of the base.
    player.backOut();
    player.look("memory-box-emptied");
    player.zoomTo("hintBoxZoom");
    player.useItem("itemRound", "placeItemZoom");
    player.waitUntil("the doors open a crack", [&] { return player.see("slideDoors_1").pose > 0.05f; });
    player.waitUntilStill("slideDoors_1");
    player.look("doors");
    player.slide("slideDoors_1", 1);
    player.look("one-door-open");
    player.slide("slideDoors_2", 1);
    player.look("turning-lever");
    player.slide("leverTurner", 1);
    player.waitUntil("the box starts to turn", [&] { return player.see("hintBox").pose > 0.4f; });
    player.look("hint-box-turning");
    player.waitUntil("the box turns round", [&] { return player.see("hintBox").pose > 0.99f; });
}

// Each slider shows, at some of its stops, a group of six through its window: the four wheels as squares with the one
// meant filled, and under them the numeral it is set to. The wheels are then rolled to those numerals.
void setTheWheels(Player& player) {
    player.look("plates");
    std::map<int, std::string> code;
    for (const auto& [slider, plate] :
         {std::pair{"sliderBack1", "holdersBack1"}, std::pair{"sliderBack2", "holdersBack3"}}) {
        for (int stop = 0; stop <= 6; ++stop) {
            const float at = static_cast<float>(stop) / 6;
            if (std::abs(player.see(slider).pose - at) > 0.01f) player.slide(slider, at);
            player.waitUntilStill(slider);
            auto squares = player.drawn(plate, "square");
            const auto numerals = player.drawn(plate, "symbol");
            if (squares.size() != 4 || numerals.size() != 1) {
                // A window resting on a group of flames reads no wheel.
                if (stop % 3 == 0) player.look(fmt::format("plate-{}-{}-flames", plate, stop));
                continue;
            }
            std::ranges::sort(squares, {}, [](const Drawn& square) { return square.pixel.x; });
            const auto filled = std::ranges::find(squares, std::string("filled"), &Drawn::value);
            if (filled == squares.end()) player.fail("a group of squares has none filled");
            code[static_cast<int>(filled - squares.begin())] = numerals.front().value;
            player.look(fmt::format("plate-{}-{}", plate, stop));
        }
    }
    if (code.size() != Parts::endWheel_List.size()) player.fail(fmt::format("the plates give {} wheels", code.size()));
    player.zoomTo("keyBoxZoom");
    player.waitUntil(
        "the board has burnt away", [&] { return !player.see("burnKey").shown || player.see("burnKey").pose > 0.99f; },
        30);
    player.look("wheels");
    std::vector<std::string_view> wheels(Parts::endWheel_List.begin(), Parts::endWheel_List.end());
    std::ranges::sort(wheels, {}, [&](std::string_view wheel) { return player.see(wheel).pixel.x; });
    for (size_t k = 0; k < wheels.size(); ++k)
        rollUntilFacing(player, wheels[k], "symbol", code.at(static_cast<int>(k)));
    player.waitUntil("the key doors open", [&] { return player.see("keyDoor_1").pose > 0.5f; });
}

void takeGems(Player& player) {
    player.takeGem("gem1");
    player.takeGem("gem2Zoom", "gem2", "gem2Rotator", [&] { player.dragThrough("gem2Rotator", {"gem2Door"}); });
    player.zoomTo("gem3Zoom");
    player.look("ice");
    player.castSpell("castGem3Zoom", hx::GestureType::Fire);
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level23) {
    player.puzzle(0, [&] { pressAsTheLampsLit(player); });
    player.puzzle(1, [&] { setButtonsAsTheSignShows(player); });
    player.puzzle(2, [&] { pairTheCards(player); });
    player.puzzle(3, [&] { turnTheHintBox(player); });
    player.puzzle(4, [&] { setTheWheels(player); });
    player.waitUntilStill("keyDoor_1");
    player.take("Key");
    takeGems(player);
    player.readNote();
    player.openCage();
}
