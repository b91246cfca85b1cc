#include <algorithm>
#include <array>
#include <cmath>

#include "LevelBase83Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase83Parts;

HX_SOLUTION(Level83) {
    player.puzzle(0, [&] {
        // The card with the arrow up gives the order in which the levers go up, the other the order in which they
        // come down. Each lever's sign stands above its slot. The first frame holds the other two, so it is asked last.
        const std::array<std::string_view, 3> frames{Box::p38Frame1, Box::p38Frame2, Box::p38Frame0};
        const std::array<std::string_view, 3> levers{Box::p38Lever1, Box::p38Lever2, Box::p38Lever0};
        const auto leverOf = [&](const std::string& sign) {
            return levers.at(std::ranges::find(frames, player.bearerOf(frames, sign)) - frames.begin());
        };
        for (const auto& [card, place] : {std::pair{Box::p38Hint0, 1.0f}, {Box::p38Hint1, 0.0f}}) {
            for (const std::string& sign : player.numberedList(card)) {
                player.slide(leverOf(sign), place);
                if (place == 1 && sign == player.numberedList(card).front()) player.look("first lever up");
            }
        }
    });
    player.puzzle(1, [&] {
        // A lamp comes on under the sign of its button: press that button while the lamp is on, a whole round of the
        // lamps in a row, and a new round begins.
        std::array<std::string_view, Box::p62_ButtonList.size()> buttons{};
        for (size_t n = 0; n < buttons.size(); ++n) buttons[n] = Box::p62_ButtonList.at(n);
        const auto litLamp = [&]() -> int {
            for (size_t lamp = 0; lamp < Box::p62_LedList.size(); ++lamp) {
                if (player.see(Box::p62_LedList.at(lamp)).pose > 0.5f) return static_cast<int>(lamp);
            }
            return -1;
        };
        const auto allDone = [&] { return player.see("FrameLight1").pose > 0.99f; };
        bool first = true;
        for (int press = 0; press < 120; ++press) {
            int lamp = -1;
            player.waitUntil("a lamp to come on", [&] { return (lamp = litLamp()) >= 0 || allDone(); });
            if (lamp < 0) break;
            const std::string sign = player.drawn(Box::p62_FrameList.at(lamp), "symbol").at(0).value;
            player.tapQuickly(player.bearerOf(buttons, sign));
            if (first) {
                // A right press stays lit while its lamp does.
                player.wait(0.2f);
                player.look("first press");
            }
            first = false;
            player.waitUntil("the lamp to go out", [&] { return litLamp() != lamp; });
        }
    });
    player.puzzle(2, [&] {
        // Hold the cup and the beads begin to fall, one at a time: move the cup under each one that sets off.
        std::array<float, Box::p106_BeadList.size()> rest{};
        for (size_t n = 0; n < rest.size(); ++n) rest[n] = player.see(Box::p106_BeadList.at(n)).pixel.y;
        const auto falling = [&]() -> int {
            for (size_t n = 0; n < rest.size(); ++n) {
                const auto bead = player.see(Box::p106_BeadList.at(n));
                if (bead.shown && bead.pixel.y < rest[n] - 4) return static_cast<int>(n);
            }
            return -1;
        };
        const auto atRest = [&](int n) {
            const auto bead = player.see(Box::p106_BeadList.at(n));
            return bead.shown && bead.pixel.y > rest[n] - 1;
        };
        // A bead that gets past, while the player was kept away, sends them all back: then they begin again.
        bool first = true;
        for (int attempt = 0; attempt < 4; ++attempt) {
            player.grab(Box::p106_Lever0);
            bool missed = false;
            for (size_t caught = 0; caught < rest.size() && !missed; ++caught) {
                int bead = -1, looks = 0;
                // A cup that something made the finger let go of drops no beads: then it is taken again.
                player.waitUntil("a bead to fall", [&] { return (bead = falling()) >= 0 || ++looks > 600; });
                if (bead < 0) {
                    missed = true;
                    break;
                }
                const float across =
                    player.see(Box::p106_BeadList.at(bead)).pixel.x - player.see(Box::p106_Lever0).pixel.x;
                const auto finger = player.fingerPosition();
                player.fingerGlide({finger.x + across, finger.y}, 0.3f);
                if (first) player.look("first bead");
                first = false;
                player.waitUntil("the bead to be caught",
                                 [&] { return !player.see(Box::p106_BeadList.at(bead)).shown || atRest(bead); });
                missed = atRest(bead);
            }
            player.release();
            if (!missed) break;
            player.wait(0.5f);
        }
    });
    player.openBox();
}
