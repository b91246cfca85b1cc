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
        player.matchPairs(Box::p42TileList);
    });
    player.openBox();
}
