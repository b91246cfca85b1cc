#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase100Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase100Parts;
using hx::play::Drawn;

HX_SOLUTION(Level100) {
    player.puzzle(0, [&] {
        // The sign is a picture of the sixteen cells; a tap on a cell shows its next face, round and round.
        player.matchCells("p115Sign", Box::p115TileList, Box::p115ColList.size());
    });
    player.puzzle(1, [&] {
        // Under each lamp a strip for each lever, lit at the stops where that lever turns the lamp over: a lever moved
        // into or out of a lit stop flips it. At the start, with every lever at its foot, the lamps show that a lamp
        // burns while none, or two, of its levers stand in their lit stops. Above each lamp how it must end.
        std::vector<std::string> cards;
        for (size_t lamp = 0; lamp < Box::p139LedList.size(); ++lamp)
            cards.push_back("p139Card" + std::to_string(lamp));
        const hx::play::LeverCards read = hx::play::LeverCards::read(player, cards);
        const std::optional<std::vector<int>> setting = read.evenSetting();
        if (!setting) player.fail("no setting of the levers shows the marks");
        bool first = true;
        for (size_t lever = 0; lever < Box::p139LeverList.size(); ++lever) {
            const auto stops = static_cast<float>(read.lit[0].at(lever).size());
            const float place = static_cast<float>(setting->at(lever)) / (stops - 1);
            if (std::abs(player.see(Box::p139LeverList[lever]).pose - place) < 0.05f) continue;
            player.slide(Box::p139LeverList[lever], place);
            if (first) player.look("first lever");
            first = false;
        }
    });
    player.puzzle(2, [&] {
        // The house is to be drawn in one stroke.
        player.strokeThrough(Box::p165ButtonList, Box::p165PathList);
    });
    player.openBox();
}
