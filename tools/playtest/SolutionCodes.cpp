#include <algorithm>
#include <string>
#include <vector>

#include "playtest/Solution.h"

// Codes that the box shows, one sign at a time, and that the player presses back.

namespace hx::play {

void Player::repeatBulbCode(std::span<const std::string_view> buttons, std::span<const std::string_view> bulbs,
                            std::span<const std::string_view> faces, size_t cards, Part card) {
    // Each press of the first button turns the cards on and lights one bulb; the sign on its face names a card.
    std::vector<std::string> signs;
    tap(buttons[0]);
    for (size_t step = 0; step < bulbs.size(); ++step) {
        wait(0.6f);
        const auto bulb = std::ranges::max_element(bulbs, {}, [&](std::string_view each) { return see(each).pose; });
        if (see(*bulb).pose < 0.5f) break;
        if (step == 0) look("first bulb");
        signs.push_back(drawn(faces[bulb - bulbs.begin()], "symbol").at(0).value);
        tap(buttons[0]);
    }
    if (signs.empty()) fail("no bulb lit");
    // Then the fronts show, and the button under each bears its card.
    waitUntil("the cards' fronts", [&] { return see(card).pose < 0.01f; });
    wait(0.3f);
    const std::span<const std::string_view> fronts = faces.subspan(1, cards);
    for (const std::string& sign : signs) {
        const auto front = std::ranges::find(faces, bearerOf(fronts, sign));
        tap(buttons[front - faces.begin()]);
    }
}

}  // namespace hx::play

namespace hx::play {

void Player::standDialsUp(Part pick, Part turn, std::span<const std::string_view> faces,
                          std::span<const std::string_view> rotators) {
    const auto standsUp = [&](std::string_view rotator) {
        const float pose = see(rotator).pose;
        return pose < 0.01f || pose > 0.99f;
    };
    for (size_t dial = 0; dial < rotators.size(); ++dial) {
        for (size_t k = 0; k <= faces.size() && see(faces[dial]).pose < 0.9f; ++k) {
            tap(pick);
            wait(0.6f);
        }
        if (see(faces[dial]).pose < 0.9f) fail("the dial does not light up");
        for (int k = 0; k < 12 && !standsUp(rotators[dial]); ++k) {
            tap(turn);
            waitUntilStill(rotators[dial]);
        }
        if (!standsUp(rotators[dial])) fail("the dial does not come up");
        if (dial == 0) look("first dial up");
    }
}

}  // namespace hx::play

namespace hx::play {

void Player::tuneByGauge(std::span<const std::string_view> valves, int stops, Part gauge, Part light) {
    // The side's light comes up in steps as the gauge rises, and leaps up all the way once it reads full.
    const auto done = [&] {
        waitUntilStill(light);
        return see(light).pose > 0.9f;
    };
    for (size_t valve = 0; valve < valves.size() && !done(); ++valve) {
        int best = 1;
        float highest = -1;
        for (int stop = 1; stop < stops && !done(); ++stop) {
            turnTo(valves[valve], static_cast<float>(stop) / static_cast<float>(stops));
            waitUntilStill(gauge);
            if (const float reading = see(gauge).pose; reading > highest) {
                highest = reading;
                best = stop;
            }
        }
        if (done()) break;
        turnTo(valves[valve], static_cast<float>(best) / static_cast<float>(stops));
        waitUntilStill(gauge);
        if (valve == 0) look("pressure");
    }
}

}  // namespace hx::play

namespace hx::play {

void Player::clearLitStops(Part lever, int stops, Part lamp, Part button) {
    for (int stop = 0; stop < stops; ++stop) {
        slide(lever, static_cast<float>(stop) / static_cast<float>(stops - 1));
        // The lamp takes a moment to come up.
        wait(0.5f);
        if (see(lamp).pose < 0.5f) continue;
        look("lamp lit");
        tap(button);
        waitUntil("the lamp to go out", [&] { return see(lamp).pose < 0.5f; });
    }
}

}  // namespace hx::play
