#include <algorithm>

#include "LevelBase68Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase68Parts;

HX_SOLUTION(Level68) {
    player.puzzle(0, [&] {
        // The crystal ball shows each omen beside its number; the buttons round it bear the omens.
        const std::vector<Drawn> ball = player.drawn("p17Text", "symbol");
        for (size_t place = 0; place + 1 < ball.size(); place += 2) {
            if (ball[place].number() != static_cast<float>(place / 2 + 1))
                player.fail("the ball's numbers are out of order");
            const std::string& omen = ball[place + 1].value;
            const auto button = std::ranges::find_if(Box::p17ButtonList, [&](std::string_view name) {
                const std::vector<Drawn> marks = player.drawn(name, "symbol");
                return !marks.empty() && marks.front().value == omen;
            });
            if (button == Box::p17ButtonList.end()) player.fail(fmt::format("no button bears the omen {}", omen));
            player.tap(*button);
        }
    });
    player.puzzle(1, [&] {
        // The gauge leaks whenever the player is kept away, so it can take more than the four turns about.
        for (int round = 0; round < 12 && player.see("p32GaugeMeter").pose < 1; ++round) {
            const Part valve("p32Valve", round % 2);
            player.grab(valve);
            player.circle(valve, 2, 2);
            player.release();
        }
    });
    player.puzzle(2, [&] {
        player.swipe("RD");
        player.look("stuck");
        player.swipe("LL");
    });
    player.openBox();
}
