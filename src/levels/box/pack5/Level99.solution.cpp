#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "LevelBase99Parts.h"
#include "playtest/Solution.h"

namespace {

using Box = hx::LevelBase99Parts;

constexpr int placeCount = 11;

std::string placeName(int track, int place) {
    return fmt::format("p55Pos{:02}", track * placeCount + place);
}

/// The place of its track that the lever stands over on the screen.
int placeOf(const hx::play::Player& player, int lever) {
    const int track = lever / 2;
    const float x = player.see(Box::p55LeverList.at(lever)).pixel.x;
    int nearest = 0;
    for (int place = 1; place < placeCount; ++place) {
        if (std::abs(player.see(placeName(track, place)).pixel.x - x) <
            std::abs(player.see(placeName(track, nearest)).pixel.x - x)) {
            nearest = place;
        }
    }
    return nearest;
}

/// Leads the lever place by place along its track.
void move(hx::play::Player& player, int lever, int to) {
    const int track = lever / 2;
    const int from = placeOf(player, lever);
    if (from == to) return;
    std::vector<hx::play::Part> way;
    for (int place = from; place != to;) {
        place += to > from ? 1 : -1;
        way.emplace_back(placeName(track, place));
    }
    player.lead(Box::p55LeverList.at(lever), way);
}

/// The large number that the mask's window shows, or 0: of the numbers of the buttons, the only one in sight.
int numberInWindow(const hx::play::Player& player, const std::map<int, std::string_view>& buttons) {
    for (const hx::play::Drawn& drawn : player.drawn("p54", "symbol")) {
        if (drawn.on == "p54" && drawn.size > 0.05f && buttons.contains(static_cast<int>(drawn.number())))
            return static_cast<int>(drawn.number());
    }
    return 0;
}

}  // namespace

HX_SOLUTION(Level99) {
    player.puzzle(0, [&] {
        // The plate shows one pair of places at a time, as two red dots over its ticks; the button turns to the next.
        std::vector<std::pair<int, int>> pairs;
        for (int plate = 0; plate < 4; ++plate) {
            std::vector<hx::play::Drawn> shown = player.drawn("p55HintFrame", "place");
            if (shown.size() != 2) player.fail("the hint plate shows no single pair");
            std::ranges::sort(shown, {}, &hx::play::Drawn::number);
            pairs.emplace_back(static_cast<int>(shown[0].number()), static_cast<int>(shown[1].number()));
            player.look(fmt::format("hint{}", plate));
            player.tap("p55Button0");
        }
        // Each track takes one pair. The lever that moves first is the one whose way the other does not stand in.
        for (int track = 0; track < 4; ++track) {
            const auto [left, right] = pairs[track];
            const int even = 2 * track, odd = 2 * track + 1;
            if (left < placeOf(player, even)) {
                move(player, odd, left);
                move(player, even, right);
            } else {
                move(player, even, right);
                move(player, odd, left);
            }
        }
    });
    player.puzzle(1, [&] {
        std::map<int, std::string_view> buttons;
        for (const std::string_view button : Box::p54RndButtonList) {
            buttons[static_cast<int>(player.drawn(button, "symbol").at(0).number())] = button;
        }
        // Three whole turns make it run back slowly; let go just past the start, and it runs back once more. A number
        // missed, say while the lamps are out, is waited for again on the next winding: the count of right presses
        // stays until a wrong one.
        int next = 1;
        for (int winding = 0; next <= 5; ++winding) {
            if (winding == 3) player.fail("the numbers keep running past");
            int turns = 0;
            float last = 0;
            player.holdUntil("p54PnHButton0", [&] {
                const float pose = player.see("p54MaskRotator").pose;
                if (pose < last - 0.5f) ++turns;
                last = pose;
                return turns >= 3 && pose > 0.03f;
            });
            if (winding == 0) player.look("wound");
            bool turnedBack = false;
            for (; next <= 5; ++next) {
                bool missed = false;
                player.waitUntil(fmt::format("{} in the window", next), [&] {
                    const float pose = player.see("p54MaskRotator").pose;
                    turnedBack = turnedBack || pose > 0.5f;
                    const int shown = numberInWindow(player, buttons);
                    // Before it turns back it may still pass the last numbers on its way to the start.
                    missed = turnedBack && (shown > next || pose < 0.01f);
                    return shown == next || missed;
                });
                if (missed) break;
                if (next == 3) player.look("window");
                // Whatever holds the player up (the lamps going out, say) may have let the number go by.
                player.waitUntilFree();
                if (numberInWindow(player, buttons) != next) break;
                player.tapQuickly(buttons.at(next));
            }
            if (next <= 5)
                player.waitUntil("the mask at its start", [&] { return player.see("p54MaskRotator").pose < 0.01f; });
        }
    });
    player.puzzle(2, [&] {
        // Every lamp is stepped on as often as its bulbs show, the walls drawn, and the star last.
        player.lightEveryCap(Box::p135, Box::p135_PlayerLocList, Box::p135_Player);
    });
    player.openBox();
}
