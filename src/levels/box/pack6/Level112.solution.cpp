#include <algorithm>
#include <cmath>
#include <utility>

#include "LevelBase112Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase112Parts;

using namespace hx::play;

namespace {

/// What the object itself bears, less what its children carry.
std::vector<Drawn> ownSymbols(Player& player, std::string_view part) {
    std::vector<Drawn> own;
    for (const Drawn& drawn : player.drawn(part, "symbol")) {
        if (drawn.on == part) own.push_back(drawn);
    }
    return own;
}

/// The one of them whose screen place is nearest, along x, y or both.
const Drawn& nearest(const std::vector<Drawn>& among, Vec2 pixel, Vec2 weight) {
    return *std::ranges::min_element(among, {}, [&](const Drawn& d) {
        const Vec2 gap = (d.pixel - pixel) * weight;
        return gap.x * gap.x + gap.y * gap.y;
    });
}

/// How far the dial has turned back from `from` to `to`, in turns.
float behind(float from, float to) {
    const float gap = std::fmod(from - to, 1.0f);
    return gap < 0 ? gap + 1 : gap;
}

}  // namespace

HX_SOLUTION(Level112) {
    player.puzzle(0, [&] {
        // The two rows number the stops that the lever must reach, from the middle where it stands; the slot bears
        // the same signs, the first at the lever's start.
        std::vector<std::string> moves = player.numberedList(Box::p57Hint0);
        for (std::string& move : player.numberedList(Box::p57Hint1)) moves.push_back(move);
        const std::vector<Drawn> stops = ownSymbols(player, Box::p57LeverFrame);
        bool first = true;
        for (const std::string& move : moves) {
            const auto stop = std::ranges::find(stops, move, &Drawn::value) - stops.begin();
            if (stop == std::ssize(stops)) player.fail("no stop bears " + move);
            player.slide(Box::p57Lever, static_cast<float>(stop) / 2);
            player.waitUntilStill(Box::p57Lever);
            if (std::exchange(first, false)) player.look("first throw lit");
        }
    });
    player.puzzle(2, [&] {
        // The chart gives, for each numeral, the sign of the dial and the button: hold that button until the numeral
        // shows in the window, and on until the dial has passed the tick after the sign.
        const std::vector<Drawn> chart = ownSymbols(player, Box::p174);
        std::vector<Drawn> columns;
        for (const Drawn& d : chart) {
            if (d.value == "♠" || d.value == "♥" || d.value == "♣") columns.push_back(d);
        }
        const float oneStop = 1.0f / 8;
        for (int numeral = 1; numeral <= 9; ++numeral) {
            const auto cell = std::ranges::find(chart, std::to_string(numeral), &Drawn::value);
            if (cell == chart.end()) player.fail("the chart lacks " + std::to_string(numeral));
            const std::string& sign = nearest(columns, cell->pixel, {1, 0}).value;
            const std::string_view button = player.bearerOf(Box::p174_RndButtonList, sign);
            const Part shown{"p174_", numeral};
            float showedAt = -1;
            player.holdUntil(button, [&] {
                const float pose = player.see(Box::p174_DialRotator).pose;
                if (showedAt < 0) {
                    if (player.see(shown).shown) showedAt = pose;
                    return false;
                }
                return behind(showedAt, pose) > oneStop + 0.005f;
            });
            if (numeral == 1) player.look("first numeral taken");
        }
    });
    player.puzzle(1, [&] {
        // The light walks the numbered lamps from 1. A lever left at an end steps it that way: the one with arrows up
        // and down by rows, the other by columns.
        std::vector<int> route;
        std::vector<Drawn> numbers = ownSymbols(player, Box::p167_Hint);
        std::ranges::sort(numbers, {}, [](const Drawn& d) { return d.number(); });
        for (const Drawn& number : numbers) {
            float best = 1e9f;
            int cell = 0;
            for (int c = 0; c < std::ssize(Box::p167_LedList); ++c) {
                const Vec2 gap = player.see(Box::p167_LedList[c]).pixel - number.pixel;
                const float distance = gap.x * gap.x + gap.y * gap.y;
                if (distance < best) best = distance, cell = c;
            }
            route.push_back(cell);
        }
        const bool firstIsRows = ownSymbols(player, Box::p167_LeverFrameList[0]).at(0).value == "\uf062";
        const std::string_view rowLever = Box::p167_LeverList[firstIsRows ? 0 : 1];
        const std::string_view columnLever = Box::p167_LeverList[firstIsRows ? 1 : 0];
        for (size_t step = 1; step < route.size(); ++step) {
            const int rows = route[step] / 4 - route[step - 1] / 4, columns = route[step] % 4 - route[step - 1] % 4;
            if (rows) player.slide(rowLever, rows < 0 ? 0 : 1);
            if (columns) player.slide(columnLever, columns < 0 ? 0 : 1);
            player.waitUntilStill(rowLever);
            player.waitUntilStill(columnLever);
            player.tap(Box::p167_ButtonList[0]);
            player.waitUntilStill(Box::p167_ButtonList[0]);
            player.waitUntilStill(rowLever);
            player.waitUntilStill(columnLever);
            if (step == 1) player.look("first step taken");
        }
    });
    player.openBox();
}
