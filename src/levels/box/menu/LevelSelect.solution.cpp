#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "LevelBase47Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase47Parts;

HX_SOLUTION(LevelSelect) {
    player.puzzle(0, [&] {
        player.assemble(Box::Menup0TileList);
        // Each card names a wheel by its pips, as the pips under the wheels do, and shows the suit that it must show.
        std::vector<Drawn> pips, suits;
        for (const Drawn& mark : player.drawn("Menup0Frame1")) {
            if (mark.on == "Menup0Frame1") (mark.kind == "pips" ? pips : suits).push_back(mark);
        }
        const auto nearest = [](const std::vector<Drawn>& marks, Vec2 pixel, const Drawn* besides = nullptr) {
            const Drawn* found = nullptr;
            for (const Drawn& mark : marks) {
                if (&mark == besides || (besides && mark.value != besides->value)) continue;
                if (!found || distance(mark.pixel, pixel) < distance(found->pixel, pixel)) found = &mark;
            }
            return found;
        };
        std::map<std::string_view, std::string> settings;
        for (const Drawn& suit : suits) {
            const Drawn* card = nearest(pips, suit.pixel);
            const Drawn* label = card ? nearest(pips, card->pixel, card) : nullptr;
            if (!label) player.fail(fmt::format("no wheel is named beside {}", suit.value));
            const std::string_view wheel = *std::ranges::min_element(
                Box::Menup0CardWheelList, {},
                [&](std::string_view each) { return distance(player.see(each).pixel, label->pixel); });
            settings[wheel] = suit.value;
        }
        // A wheel of four faces rolls a quarter at a time until the suit faces the player: of those in sight, the
        // nearest.
        for (const auto& [wheel, suit] : settings) {
            for (int quarter = 0;; ++quarter) {
                const std::vector<Drawn> faces = player.drawn(wheel, "symbol");
                if (faces.empty()) player.fail(fmt::format("{} shows no face", wheel));
                if (std::ranges::min(faces, {}, &Drawn::distance).value == suit) break;
                if (quarter == 4) player.fail(fmt::format("{} has no {}", wheel, suit));
                player.roll(wheel, std::fmod(player.see(wheel).pose + 0.25f, 1.0f));
            }
        }
        player.look("box-A-solved");
    });
    player.puzzle(1, [&] {
        // Written out: the menu box's hold times and lever stops are not yet read.
        player.hold("Menup1Button0", 1.85f);
        player.hold("Menup1Button1", 0.7f);
        player.slide("Menup1Lever0", 1);
        player.slide("Menup1Lever1", 0.25f);
        player.slide("Menup1Lever2", 0.75f);
        player.look("box-D-solved");
    });
    player.puzzle(2, [&] {
        // Written out: the times to hold the button and to ride are not yet read.
        player.hold("Menup2Button0", 11.6f);
        player.grab("Menup2Player");
        player.fingerGlide(player.see("Menup2Pos1").pixel, 0.5f);
        player.wait(5.2f);
        player.release();
        player.look("box-C-solved");
    });
    player.openBox();
}
