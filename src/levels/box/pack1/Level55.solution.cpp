#include <algorithm>
#include <string>
#include <vector>

#include "LevelBase55Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase55Parts;

HX_SOLUTION(Level55) {
    player.puzzle(0, [&] {
        // Written out: the dodgem's way through the traffic is not yet judged from the cars in sight.
        for (const int button : {1, 0, 0, 1, 0, 1, 1}) {
            player.waitUntilStill("p_121_Finish0");
            player.tap({"p121_Button", button});
        }
    });
    player.puzzle(1, [&] {
        // Each card names a button by its row's numeral and its column's suit, as the badges beside the grid show; the
        // cards are pressed from left to right.
        std::vector<Drawn> cards = player.drawn(Box::p14TextHint, "symbol");
        std::ranges::sort(cards, {}, [](const Drawn& sign) { return sign.pixel.x; });
        const std::vector<Drawn> badges = player.drawn(Box::p14TextGrid, "symbol");
        const auto badge = [&](const std::string& value) {
            const auto found = std::ranges::find(badges, value, &Drawn::value);
            if (found == badges.end()) player.fail(fmt::format("no badge beside the grid shows {}", value));
            return found->pixel;
        };
        for (size_t k = 0; k + 1 < cards.size(); k += 2) {
            // A card's numeral stands above its suit.
            const bool numeralFirst = cards[k].pixel.y > cards[k + 1].pixel.y;
            const Vec2 row = badge(cards[numeralFirst ? k : k + 1].value);
            const Vec2 column = badge(cards[numeralFirst ? k + 1 : k].value);
            player.tap(*std::ranges::min_element(Box::p14ButtonList, {}, [&](std::string_view button) {
                return distance(player.see(button).pixel, Vec2{column.x, row.y});
            }));
        }
    });
    player.puzzle(2, [&] {
        // The left button picks the next dial, the right one turns it; each star must come up under the frame's.
        player.standDialsUp(Box::p63_Button0, Box::p63_Button1, Box::p63_DialList, Box::p63_RotatorList);
    });
    player.openBox();
}
