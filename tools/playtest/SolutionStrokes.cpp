#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "playtest/Solution.h"

// Figures drawn in one stroke, button by button: the stroke is planned from the paths that the player sees, and planned
// again from what lights up.

namespace hx::play {
namespace {

struct Link {
    size_t path;
    int one, other;
};

/// The buttons of one stroke along every link, from `start`, or from a button where an odd number of links meet
/// when it is -1. Nothing when there is none.
std::optional<std::vector<int>> oneStroke(const std::vector<Link>& links, int start, int buttons) {
    std::vector<std::vector<size_t>> at(buttons);
    for (size_t k = 0; k < links.size(); ++k) {
        at[links[k].one].push_back(k);
        at[links[k].other].push_back(k);
    }
    std::vector<int> odd;
    for (int button = 0; button < buttons; ++button) {
        if (at[button].size() % 2 == 1) odd.push_back(button);
    }
    if (odd.size() > 2) return std::nullopt;
    if (start < 0) start = odd.empty() ? links.front().one : odd.front();
    if (odd.size() == 2 && std::ranges::find(odd, start) == odd.end()) return std::nullopt;
    // Hierholzer's walk: follow unused links, and back out of dead ends onto the stroke.
    std::vector<bool> used(links.size());
    std::vector<size_t> next(buttons, 0);
    std::vector<int> stack{start}, stroke;
    while (!stack.empty()) {
        const int button = stack.back();
        while (next[button] < at[button].size() && used[at[button][next[button]]]) ++next[button];
        if (next[button] == at[button].size()) {
            stroke.push_back(button);
            stack.pop_back();
            continue;
        }
        const Link& link = links[at[button][next[button]]];
        used[at[button][next[button]]] = true;
        stack.push_back(link.one == button ? link.other : link.one);
    }
    if (stroke.size() != links.size() + 1) return std::nullopt;
    std::ranges::reverse(stroke);
    return stroke;
}

}  // namespace

void Player::strokeThrough(std::span<const std::string_view> buttons, std::span<const std::string_view> paths) {
    const auto nearestButton = [&](Vec2 pixel) {
        const auto nearest = std::ranges::min_element(
            buttons, {}, [&](std::string_view button) { return distance(see(button).pixel, pixel); });
        return static_cast<int>(nearest - buttons.begin());
    };
    std::vector<Link> links;
    for (size_t path = 0; path < paths.size(); ++path) {
        // A crossing has no ends of its own: it glows with the paths through it.
        const std::vector<Drawn> ends = drawn(paths[path], "end");
        if (ends.size() == 2) links.push_back({path, nearestButton(ends[0].pixel), nearestButton(ends[1].pixel)});
    }
    if (links.empty()) fail("no path is drawn between the buttons");
    const auto isLit = [&](const Link& link) { return see(paths[link.path]).pose > 0.5f; };
    const auto litCount = [&] { return std::ranges::count_if(links, isLit); };
    const auto buttonDown = [&] {
        for (int button = 0; button < std::ssize(buttons); ++button) {
            if (see(buttons[button]).pose > 0.5f) return button;
        }
        return -1;
    };
    bool first = true;
    for (int plan = 0; plan < 6; ++plan) {
        std::vector<Link> left;
        for (const Link& link : links) {
            if (!isLit(link)) left.push_back(link);
        }
        if (left.empty()) return;
        const int from = buttonDown();
        const std::optional<std::vector<int>> stroke = oneStroke(left, from, static_cast<int>(buttons.size()));
        if (!stroke) {
            // No stroke takes in the rest from the button that is down: a press that follows no unlit path puts all
            // out.
            for (int button = 0; button < std::ssize(buttons); ++button) {
                const bool joined = std::ranges::any_of(left, [&](const Link& link) {
                    return std::minmax(link.one, link.other) == std::minmax(from, button);
                });
                if (button == from || joined) continue;
                tap(buttons[button]);
                waitUntilStill(buttons[button]);
                break;
            }
            continue;
        }
        auto lit = litCount();
        for (size_t k = from < 0 ? 0 : 1; k < stroke->size(); ++k) {
            const int button = (*stroke)[k];
            tap(buttons[button]);
            waitUntilStill(buttons[button]);
            const bool starts = k == 0;
            if (!starts) {
                const auto link = std::ranges::find_if(left, [&](const Link& each) {
                    return std::minmax(each.one, each.other) == std::minmax((*stroke)[k - 1], button);
                });
                waitUntilStill(paths[link->path]);
            }
            // The stroke goes on as planned while the pressed button stays down and lights one path more.
            const auto now = litCount();
            if (now != lit + (starts ? 0 : 1) || (buttonDown() != button && now != std::ssize(links))) break;
            lit = now;
            if (!starts && std::exchange(first, false)) look("first path");
        }
    }
    if (litCount() != std::ssize(links)) fail("the stroke does not light every path");
}

}  // namespace hx::play
