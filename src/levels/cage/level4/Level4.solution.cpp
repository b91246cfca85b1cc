#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "playtest/Solution.h"

namespace {

using hx::play::Player;

/// Turns a ring box's knob a stop at a time, as the ring's moves are written: `+` clockwise, `-` back, `A` and `B` its
/// buttons. Each stop moves every square that is free to go one place on.
void turnRing(Player& player, std::string_view knob, std::string_view buttons, std::string_view moves) {
    for (const char move : moves) {
        if (move == '+' || move == '-') {
            player.turnBy(knob, move == '+' ? 1.f / 6 : -1.f / 6);
        } else {
            player.tap(fmt::format("{}{}", buttons, move == 'A' ? 1 : 2));
        }
        player.wait(0.8f);
    }
}

/// Swings a door of the doors box open, or back shut. Open is well past the middle of its swing, where its knob can be
/// taken, in one stroke.
void swingDoor(Player& player, int door, float to) {
    player.roll(fmt::format("doorP1Box{}", door), to, {0, door == 1 ? 1.f : -1.f});
    player.wait(0.5f);
}

void turnTable(Player& player, int table, int stop) {
    player.turnTo(fmt::format("pyBoxRotator_{}", table), stop * 0.25f);
    player.wait(0.3f);
}

void move(Player& player, int slider, std::initializer_list<int> points) {
    player.lead(fmt::format("p1BoxSliders_{}", slider), "empP3_", points);
}

// Each door is held by the two points with its lock, and springs ajar once both are free. The turntable on each door
// joins its middle to one point a quarter: so the sliders on door 1's locks go to the middle point and onto door 1's
// turntable, which leaves door 2's locks taken; door 1 is pushed shut again to take them back.
void openDoorsBox(Player& player) {
    player.zoomTo("puzzle1Zoom");
    player.look("doors-box");
    turnTable(player, 1, 1);
    move(player, 1, {2});
    turnTable(player, 1, 2);
    move(player, 1, {5});
    turnTable(player, 1, 3);
    move(player, 2, {2});
    // Free, the door springs ajar by itself.
    player.wait(1.5f);
    player.look("door-ajar");
    swingDoor(player, 1, 0.8f);
    player.take("rot1Pickup");
    swingDoor(player, 1, 0.1f);
    player.wait(1.5f);
    move(player, 2, {3});
    turnTable(player, 1, 2);
    move(player, 1, {2});
    turnTable(player, 2, 1);
    move(player, 4, {8});
    turnTable(player, 2, 2);
    move(player, 4, {5});
    turnTable(player, 2, 3);
    move(player, 3, {8});
    player.wait(1.5f);
    swingDoor(player, 2, 0.8f);
    player.take("rot2Pickup");
}

/// Marks that each pair a rank with something else, as written in the mark: that something, in the order of the ranks.
std::vector<int> byRank(Player& player, std::string_view part, std::string_view kind, bool rankFirst) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& each : player.drawn(part, kind)) {
        int first = 0, second = 0;
        if (std::sscanf(each.value.c_str(), "%d %d", &first, &second) != 2)
            player.fail(fmt::format("a mark on {} is not to be read", part));
        pairs.emplace_back(rankFirst ? first : second, rankFirst ? second : first);
    }
    std::ranges::sort(pairs);
    std::vector<int> values;
    for (const auto& [rank, value] : pairs) values.push_back(value);
    return values;
}

// Each point of the star bears its rank; each dial of the code, its rank under it.
std::vector<int> starOrder(Player& player) {
    return byRank(player, "p1Box", "rank", false);
}
std::vector<int> frontCode(Player& player) {
    return byRank(player, "p2BoxTop", "stop", true);
}

// The squares must stand on the starred places. The peg beside the button holds back whatever would pass it.
std::vector<int> openKnobBox(Player& player) {
    player.zoomTo("puzzle1LeftBoxZoom");
    player.look("first-ring");
    turnRing(player, "p1Rotator", "buttonP", "++++");
    player.tap("buttonP1");
    player.wait(0.8f);
    turnRing(player, "p1Rotator", "buttonP", "+");
    player.tap("buttonP1");
    player.wait(0.8f);
    turnRing(player, "p1Rotator", "buttonP", "++");
    player.watch("p1Box");
    player.look("knob-holes");
    player.useItem("itemRot1", "p1Rotator2Put");
    player.useItem("itemRot2", "p1Rotator3Put");
    player.watch("p1Rotator3Placed");
    player.turnTo("p1Rotator2Placed", 1);
    player.watch("p1Door1_1");
    player.turnTo("p1Rotator3Placed", 1);
    player.watch("p1Door2_1");
    player.look("star-order");
    std::vector<int> order = starOrder(player);
    player.take("key1Pickup");
    return order;
}

// Behind key 1 the star is drawn with the rank of each point at its place.
void pushStar(Player& player, const std::vector<int>& order) {
    player.zoomTo("puzzle2Zoom");
    player.useItem("itemKey1", "key1PlaceHere");
    player.watch("key1Placed");
    player.look("star");
    for (const int point : order) {
        player.tap(fmt::format("starButton_{}", point));
        player.wait(1);
        if (point == order[2]) player.look("star-half-done");
    }
    player.turnTo("starRotator", 1);
    player.watch("p2Door_1");
    player.slide("p2Lever", 0.7f);
    player.watch("p2Box");
}

// Each slider turns until its bar lies along its groove, and then slides to the star at the groove's end.
void openTopSliders(Player& player) {
    player.look("top-sliders");
    for (int slider = 1; slider <= 2; ++slider) {
        player.turnTo(fmt::format("p2BoxSlider_{}", slider), 0.25f);
        player.wait(0.5f);
        player.lead(fmt::format("p2BoxSlider_{}", slider), {fmt::format("empBox{}_{}", slider, slider == 1 ? 1 : 2)});
    }
    player.watch("p2BoxDropDoor");
    player.look("dial-code");
}

/// Leads each mover along the grooves onto a star of its own, by the fewest steps in all: any mover may rest on any
/// star, and a mover cannot pass another.
void leadMoversToStars(Player& player) {
    constexpr int points = 16, movers = 3;
    const auto point = [](int k) { return fmt::format("empP2Movers_{:02}", k + 1); };
    std::vector<hx::Vec2> at;
    for (int k = 0; k < points; ++k) at.push_back(player.see(point(k)).pixel);
    float spacing = 1e9f;
    for (int a = 0; a < points; ++a) {
        for (int b = a + 1; b < points; ++b) spacing = std::min(spacing, distance(at[a], at[b]));
    }
    const auto nearest = [&](hx::Vec2 pixel) {
        return static_cast<int>(std::ranges::min_element(at, {}, [&](hx::Vec2 each) { return distance(each, pixel); }) -
                                at.begin());
    };
    std::vector<int> stars, from;
    for (const auto& star : player.drawn("p3Box", "target")) stars.push_back(nearest(star.pixel));
    for (int mover = 1; mover <= movers; ++mover)
        from.push_back(nearest(player.see(fmt::format("p4Mover_{}", mover)).pixel));
    if (std::ssize(stars) != movers) player.fail("the well does not show a star for every mover");
    // The way from one point to another along the grooves, past the points that others hold.
    const auto way = [&](int start, int goal, const std::vector<int>& held) -> std::optional<std::vector<int>> {
        std::vector<int> cameFrom(points, -1);
        std::deque<int> open{start};
        cameFrom[start] = start;
        while (!open.empty()) {
            const int here = open.front();
            open.pop_front();
            for (int next = 0; next < points; ++next) {
                if (cameFrom[next] >= 0 || distance(at[here], at[next]) > spacing * 1.3f ||
                    std::ranges::find(held, next) != held.end())
                    continue;
                cameFrom[next] = here;
                open.push_back(next);
            }
        }
        if (cameFrom[goal] < 0) return std::nullopt;
        std::vector<int> steps;
        for (int here = goal; here != start; here = cameFrom[here]) steps.push_back(here);
        std::ranges::reverse(steps);
        return steps;
    };
    std::vector<int> order{0, 1, 2}, targets = stars;
    std::optional<std::vector<std::pair<int, std::vector<int>>>> best;
    size_t bestSteps = 0;
    std::ranges::sort(targets);
    do {
        for (std::vector<int> moving = order;;) {
            // Mover moving[k] goes to targets[k], one after the other.
            std::vector<int> held = from;
            std::vector<std::pair<int, std::vector<int>>> plan;
            size_t steps = 0;
            bool fits = true;
            for (int k = 0; k < movers && fits; ++k) {
                const int mover = moving[k];
                std::vector<int> others;
                for (int j = 0; j < movers; ++j) {
                    if (j != mover) others.push_back(held[j]);
                }
                const auto path = way(held[mover], targets[k], others);
                fits = path.has_value();
                if (!fits) break;
                steps += path->size();
                plan.emplace_back(mover, *path);
                held[mover] = targets[k];
            }
            if (fits && (!best || steps < bestSteps)) {
                best = plan;
                bestSteps = steps;
            }
            if (!std::ranges::next_permutation(moving).found) break;
        }
    } while (std::ranges::next_permutation(targets).found);
    if (!best) player.fail("no ways lead the movers onto the stars");
    for (const auto& [mover, path] : *best) {
        std::vector<hx::play::Part> parts;
        for (const int step : path) parts.emplace_back(point(step));
        if (!parts.empty()) player.lead(fmt::format("p4Mover_{}", mover + 1), parts);
    }
}

}  // namespace

HX_SOLUTION(Level4) {
    player.puzzle(0, [&] {
        // Written out: the order in which the sliders free the doors' locks is not yet searched for from the turntables
        // and points.
        openDoorsBox(player);
    });
    std::vector<int> order;
    player.puzzle(1, [&] {
        // Written out: the ring's squares, gaps and pegs are not yet read into knob turns and presses.
        order = openKnobBox(player);
    });
    player.puzzle(2, [&] { pushStar(player, order); });
    std::vector<int> code;
    player.puzzle(3, [&] {
        // Written out: the ring's squares, gaps and pegs are not yet read into knob turns and presses.
        player.look("second-ring");
        turnRing(player, "p2Rotator", "buttonP2_", "--B+");
        player.waitForCamera();
        openTopSliders(player);
        code = frontCode(player);
        player.take("key2Pickup");
    });
    player.puzzle(4, [&] {
        player.zoomTo("puzzle3Zoom");
        player.useItem("itemKey2", "rotator2Placement");
        player.watch("rotator2Placed");
        player.look("front-dial");
        for (const int stop : code) {
            player.turnTo("p3RotatorFront", stop / 8.f);
            player.wait(0.6f);
        }
        player.watch("p3BoxDoor1");
    });
    player.puzzle(5, [&] {
        player.look("movers");
        leadMoversToStars(player);
        player.watch("p3Box");
    });
    player.puzzle(6, [&] {
        // Written out: the ring's squares, gaps and pegs are not yet read into knob turns and presses.
        player.look("third-ring");
        turnRing(player, "p3Rotator", "buttonP3_", "+++B+++-");
        player.waitForCamera();
        player.watch("p3BoxDoor_1");
        player.take("key3Pickup");
    });
    player.puzzle(7, [&] {
        player.zoomTo("keyBoxZoom");
        player.useItem("itemKey3", "placeKey3");
        player.wait(1.5f);
        player.look("key-bits");
        // Each bit pushed past half way slides home by itself.
        for (int bit = 1; bit <= 4; ++bit) {
            player.slide(fmt::format("key3Placed_{}", bit), 0.7f);
            player.wait(0.5f);
        }
        player.watch("keyBox");
    });
    player.puzzle(8, [&] {
        player.look("key-door");
        player.castSpell("keyWand", hx::GestureType::Unlock);
        player.roll("keyDoor", 1, {1, 0});
        player.watch("keyDoor");
        player.take("keyPickup");
    });
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
    // Past half way it slides open by itself.
    player.slide("gem2Door", 0.7f);
    player.watch("gem2Door");
    player.takeGem("gem2");
    player.zoomTo("gem3Zoom");
    // Past half way it turns the rest by itself.
    player.turnTo("gem3Rotator", 0.35f);
    player.turnTo("gem3Rotator", 0.6f);
    player.watch("gem3Door");
    player.takeGem("gem3");
    player.readNote();
    player.openCage();
}
