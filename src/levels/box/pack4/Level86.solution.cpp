#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "LevelBase86Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase86Parts;

namespace {

using namespace hx::play;

/// The signs drawn on the part itself, left to right as the screen shows it.
std::vector<Drawn> leftToRight(Player& player, Part part) {
    std::vector<Drawn> signs;
    for (const Drawn& sign : player.drawn(part, "symbol")) {
        if (sign.on == part.name()) signs.push_back(sign);
    }
    std::ranges::sort(signs, {}, [](const Drawn& sign) { return sign.pixel.x; });
    return signs;
}

/// The sign at the top of a wheel, under its pointer.
std::string shownSign(Player& player, Part wheel) {
    const auto signs = player.drawn(wheel, "symbol");
    if (signs.empty()) player.fail("the wheel shows no sign");
    return std::ranges::max(signs, {}, [](const Drawn& sign) { return sign.pixel.y; }).value;
}

/// The face of a card that has come up.
std::string faceOf(Player& player, std::string_view card) {
    player.waitUntil("the card face up", [&] { return player.see(card).pose < 0.01f; });
    for (const Drawn& sign : player.drawn(card, "symbol")) {
        if (sign.value != "?") return sign.value;
    }
    player.fail("the card shows no face");
    return {};
}

/// A card that has turned back. Its face stays in view for a moment as it starts to turn, so stillness tells nothing.
void waitFaceDown(Player& player, std::string_view card) {
    player.waitUntil("the card face down", [&] { return player.see(card).pose > 0.49f; });
}

}  // namespace

HX_SOLUTION(Level86) {
    player.puzzle(0, [&] {
        // Under each wheel is printed the sign that it must show under its pointer; the valve below turns it.
        const auto wanted = leftToRight(player, "p94Frame3");
        for (size_t w = 0; w < Box::CardWheelList.size(); ++w) {
            const std::string_view valve = Box::p94ValveList.at(w), wheel = Box::CardWheelList.at(w);
            for (int stop = 0; shownSign(player, wheel) != wanted.at(w).value; ++stop) {
                if (stop == 5) player.fail("no stop of the valve shows the sign");
                player.turnTo(valve, static_cast<float>(stop + 1) / 5);
                player.waitUntilStill(valve);
                if (w == 0 && stop == 0) player.look("first valve turned");
            }
        }
        // Then the bolt slides along its track.
        player.slide("p94Tile", 1);
    });
    player.puzzle(1, [&] {
        // The poster numbers the signs in the order in which the lever rests on them; each stop bears its sign, the
        // first on the left.
        const std::vector<std::string_view> dividers(Box::p28DividerList.begin(), Box::p28DividerList.end());
        int step = 0;
        for (const std::string& sign : player.numberedList("p28Hint")) {
            const auto stop = std::ranges::find(dividers, player.bearerOf(dividers, sign)) - dividers.begin();
            player.slide("p28Lever0", static_cast<float>(stop) / 4);
            player.waitUntilStill("p28Lever0");
            if (step++ == 0) player.look("first step lit");
        }
    });
    player.puzzle(2, [&] {
        // Turn the cards two at a time and remember their faces; a pair stays up.
        std::map<std::string, std::string_view> seen;
        std::vector<std::string_view> matched;
        const auto isMatched = [&](std::string_view card) { return std::ranges::find(matched, card) != matched.end(); };
        const auto turnPair = [&](std::string_view first, std::string_view second) {
            player.tap(first);
            const std::string face = faceOf(player, first);
            player.tap(second);
            const bool same = faceOf(player, second) == face;
            if (same) {
                matched.insert(matched.end(), {first, second});
            } else {
                waitFaceDown(player, first);
                waitFaceDown(player, second);
            }
        };
        std::optional<std::string_view> pending;
        bool firstTurn = true;
        for (const std::string_view card : Box::p42TileList) {
            if (isMatched(card)) continue;
            player.tap(card);
            const std::string face = faceOf(player, card);
            if (!pending) {
                if (const auto known = seen.find(face); known != seen.end()) {
                    // Its twin is known: turn that one too.
                    player.tap(known->second);
                    faceOf(player, known->second);
                    matched.insert(matched.end(), {card, known->second});
                    continue;
                }
                seen[face] = card;
                pending = card;
                continue;
            }
            // The second of a turn: a pair, or two faces to remember.
            const std::string_view first = *pending;
            pending.reset();
            if (std::exchange(firstTurn, false)) player.look("two cards up");
            const auto twin = seen.find(face);
            if (twin != seen.end() && twin->second == first) {
                matched.insert(matched.end(), {first, card});
                continue;
            }
            waitFaceDown(player, first);
            waitFaceDown(player, card);
            if (twin == seen.end())
                seen[face] = card;
            else
                turnPair(card, twin->second);
        }
    });
    player.openBox();
}
