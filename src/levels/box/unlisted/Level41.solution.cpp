#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase41Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase41Parts;

namespace {

using namespace hx::play;

/// What is drawn on the part itself, left to right as the screen shows it.
std::vector<Drawn> leftToRight(Player& player, Part part, std::string_view kind) {
    std::vector<Drawn> marks;
    for (const Drawn& mark : player.drawn(part, kind)) {
        if (mark.on == part.name()) marks.push_back(mark);
    }
    std::ranges::sort(marks, {}, [](const Drawn& mark) { return mark.pixel.x; });
    return marks;
}

}  // namespace

// The crank of this box never comes out: it is won once its three puzzles are done, and their lights full.
HX_ENDLESS(Level41)

HX_SOLUTION(Level41) {
    player.puzzle(0, [&] {
        // The sign gives the order of the buttons behind the shutter. Each stroke of a lever lifts the shutter a
        // little, one lever no more than half way, and it sinks back by itself: pump both, then press while it stands
        // open.
        const std::vector<Drawn> order = leftToRight(player, "p58Hint", "symbol");
        if (order.size() != Box::p58ButtonList.size()) player.fail("the sign does not show every button");
        // A lever's knob runs from the top of its slot, at rest, down through the slot's middle to its foot.
        const auto stroke = [&](std::string_view lever, int strokes) {
            const Vec2 top = player.see(lever).pixel;
            const std::string frame = "p58LeverFrame" + std::string(lever.substr(lever.size() - 1));
            const Vec2 foot = player.see(frame).pixel * 2.0f - top;
            player.grab(lever);
            for (int k = 0; k < strokes; ++k) {
                // Past either end, so that the knob goes all the way.
                player.fingerGlide(foot + (foot - top) * 0.3f, 0.25f);
                player.fingerGlide(top - (foot - top) * 0.15f, 0.25f);
            }
            player.release();
        };
        const auto pump = [&] {
            for (const auto lever : Box::p58LeverList) stroke(lever, 4);
            for (int k = 0; k < 6 && player.see("p58Door").pose < 0.85f; ++k) stroke(Box::p58LeverList[k % 2], 1);
            if (player.see("p58Door").pose < 0.85f) player.fail("the levers do not lift the shutter");
        };
        pump();
        player.look("shutter open");
        for (const auto& sign : order) {
            if (player.see("p58Door").pose < 0.75f) pump();
            player.tap(player.bearerOf(Box::p58ButtonList, sign.value));
        }
    });
    player.puzzle(1, [&] {
        // The stops are numbered I to IV on the dial, and the die beside each numeral says how often the needle is
        // let go there. It climbs while the button is held, a stop a second.
        const std::map<std::string, size_t> numerals{{"I", 1}, {"II", 2}, {"III", 3}, {"IV", 4}};
        std::vector<Drawn> counts(numerals.size());
        for (const Drawn& die : leftToRight(player, "p59DialBase", "pips")) {
            float nearest = 1e9f;
            size_t stop = 0;
            for (const Drawn& numeral : leftToRight(player, "p59DialBase", "symbol")) {
                const auto found = numerals.find(numeral.value);
                const float away = distance(numeral.pixel, die.pixel);
                if (found != numerals.end() && away < nearest) {
                    nearest = away;
                    stop = found->second;
                }
            }
            if (stop == 0) player.fail("a die without a numeral");
            counts[stop - 1] = die;
        }
        for (size_t stop = 1; stop <= counts.size(); ++stop) {
            for (int release = 0; release < static_cast<int>(counts[stop - 1].number()); ++release) {
                player.waitUntil("the needle back", [&] { return player.see("p59DialRotator").pose < 0.01f; });
                const float mark = 0.2f * static_cast<float>(stop) - 0.03f;
                player.holdUntil("p59RndButton0", [&] { return player.see("p59DialRotator").pose >= mark; });
                if (stop == 1 && release == 0) player.look("first release");
            }
        }
    });
    player.puzzle(2, [&] {
        // While the button is held the beam goes round once, slowly, and each numbered lamp flashes or stays dark.
        std::array<bool, Box::p60LedList.size()> flashed{};
        float turned = 0;
        float beam = player.see("p60DialRotator").pose;
        player.grab("p60RndButton0");
        player.waitUntil("the beam to go round", [&] {
            for (size_t lamp = 0; lamp < flashed.size(); ++lamp)
                flashed[lamp] |= player.see(Box::p60LedList[lamp]).pose > 0.5f;
            const float now = player.see("p60DialRotator").pose;
            turned += now - beam + (now < beam - 0.5f ? 1 : 0);
            beam = now;
            return turned >= 1;
        });
        player.release();
        player.look("signal");
        // The sun answers a flash, the moon a dark lamp.
        for (const bool flash : flashed) player.tap(flash ? "p60Button1" : "p60Button0");
    });
    // Every light over the sides stands full.
    player.waitUntil("the three lights full", [&] {
        return std::ranges::all_of(Box::FrameLightList, [&](auto light) { return player.see(light).pose >= 1; });
    });
    player.backOut();
    player.look("lights full");
}
