#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "LevelBase113Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase113Parts;

namespace {

using namespace hx::play;

/// Places on the screen, sorted row by row from the top left: rows are told apart where the height jumps by more than
/// half of `gap`.
template <class T>
std::vector<T> rowByRow(std::vector<T> items, const std::function<Vec2(const T&)>& at, float gap) {
    std::ranges::sort(items, [&](const T& a, const T& b) {
        const Vec2 pa = at(a), pb = at(b);
        if (std::abs(pa.y - pb.y) > gap / 2) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return items;
}

/// The lamp board: the lamp nearest to each green corner marks an end; a lit path runs up the column of the lower end
/// and along the row of the upper one. The climb lights one lamp of the chosen column at each beat from the bottom up,
/// passing over lit ones, and leaves lit the lamp where it is let go.
void joinCorners(Player& player) {
    std::vector<std::string_view> board(Box::p176LedList.begin(), Box::p176LedList.begin() + 25);
    const std::vector<std::string_view> selectors(Box::p176LedList.begin() + 25, Box::p176LedList.end());
    const float gap = std::abs(player.see(board[0]).pixel.x - player.see(board[1]).pixel.x);
    board = rowByRow<std::string_view>(
        board, [&](auto lamp) { return player.see(lamp).pixel; }, gap);
    const auto nearest = [&](std::string_view green) {
        const Vec2 at = player.see(green).pixel;
        return std::ranges::min(std::views::iota(0, 25), {},
                                [&](int k) { return hx::distance(player.see(board[k]).pixel, at); });
    };
    int upper = nearest("p176LedGreen1"), lower = nearest("p176LedGreen2");
    if (upper / 5 > lower / 5) std::swap(upper, lower);
    std::vector<int> path;
    for (int row = lower / 5; row >= upper / 5; --row) path.push_back(row * 5 + lower % 5);
    for (int column = lower % 5; column != upper % 5;) {
        column += upper % 5 > column ? 1 : -1;
        path.push_back(upper / 5 * 5 + column);
    }
    const auto selectorOver = [&](int column) {
        const float x = player.see(board[column]).pixel.x;
        return *std::ranges::min_element(selectors, {},
                                         [&](auto lamp) { return std::abs(player.see(lamp).pixel.x - x); });
    };
    for (const int lamp : path) {
        const auto selector = selectorOver(lamp % 5);
        if (player.see(selector).pose < 0.5f) {
            player.holdUntil("p176Button1", [&] { return player.see(selector).pose > 0.5f; });
        }
        player.holdUntil("p176Button2", [&] { return player.see(board[lamp]).pose > 0.5f; });
        player.wait(0.2f);
        if (lamp == path[1]) player.look("climbing");
    }
}

/// The stamp grid: a walk of n moves stamps the legend's symbol of n pips on every cell of its way home, the middle
/// last, over what was there. Peeled from the last walk back: each walk's cells not stamped by a later one must show
/// its symbol in the goal.
void drawGoal(Player& player) {
    std::vector<Drawn> glyphs;
    for (const Drawn& mark : player.drawn("p149Frame", "symbol")) {
        if (mark.on == "p149Frame") glyphs.push_back(mark);
    }
    const float gap = glyphs.front().size;
    glyphs = rowByRow<Drawn>(
        glyphs, [](const Drawn& mark) { return mark.pixel; }, gap);
    // The goal's nine stand above the legend.
    const std::vector<Drawn> goalMarks(glyphs.begin(), glyphs.begin() + 9);
    std::map<std::string, int> layerOf;
    for (const Drawn& row : player.drawn("p149Frame", "moves")) {
        const auto symbol = std::ranges::min_element(glyphs.begin() + 9, glyphs.end(), {}, [&](const Drawn& mark) {
            return std::abs(mark.pixel.y - row.pixel.y);
        });
        layerOf[symbol->value] = static_cast<int>(row.number()) - 1;
    }
    std::vector<int> goal;
    for (const Drawn& mark : goalMarks) goal.push_back(layerOf.at(mark.value));

    struct Walk {
        std::string swipes;
        std::vector<int> cells;
    };
    std::vector<Walk> walks;
    const std::function<void(Walk)> extend = [&](Walk walk) {
        if (!walk.swipes.empty()) walks.push_back(walk);
        if (walk.swipes.size() == 4) return;
        const int at = walk.cells.back();
        for (const char swipe : std::string_view("LRUD")) {
            const int row = at / 3, column = at % 3;
            const int next = swipe == 'L'   ? (column > 0 ? at - 1 : -1)
                             : swipe == 'R' ? (column < 2 ? at + 1 : -1)
                             : swipe == 'U' ? (row > 0 ? at - 3 : -1)
                                            : (row < 2 ? at + 3 : -1);
            if (next < 0) continue;
            Walk longer = walk;
            longer.swipes += swipe;
            longer.cells.push_back(next);
            extend(longer);
        }
    };
    extend({"", {4}});
    std::vector<const Walk*> backwards;
    const std::function<bool(std::set<int>)> peel = [&](std::set<int> fixed) {
        if (fixed.size() == 9) return true;
        if (backwards.size() == 6) return false;
        for (const Walk& walk : walks) {
            const int layer = static_cast<int>(walk.swipes.size()) - 1;
            std::set<int> more = fixed;
            bool fits = true;
            for (const int cell : walk.cells) {
                if (fixed.contains(cell)) continue;
                fits = fits && goal[cell] == layer;
                more.insert(cell);
            }
            // The first peeled walk is the last one made: it must leave the middle as the goal wants.
            if (!fits || more.size() == fixed.size()) continue;
            backwards.push_back(&walk);
            if (peel(more)) return true;
            backwards.pop_back();
        }
        return false;
    };
    if (!peel({})) player.fail("no walks draw the goal");
    for (auto walk = backwards.rbegin(); walk != backwards.rend(); ++walk) {
        player.swipe((*walk)->swipes, 0.5f);
        if (walk == backwards.rbegin()) player.look("walked out");
        player.tap("p149Button0");
        player.waitUntil(
            "the tile to walk home", [&] { return player.see("p149Tile4").shown; }, 20);
        player.waitUntilStill("p149Tile4");
        player.wait(0.3f);
    }
}

/// The steered ride. Held, the lever's button sends the rider up its track and the killers along their rows; slid, the
/// lever carries the track sideways. Everything stands still while the lever is let go, so a plan counts in the
/// rider's progress, not in seconds: first it looks how far each killer runs while the rider climbs, and how the rider
/// and the lever move on the screen, then it keeps planning a way clear of the killers, step by step, from what it
/// sees.
class Ride {
public:
    explicit Ride(Player& player) : player(player) {}

    void run() {
        const std::vector<std::string_view> killers(Box::p175_KillerList.begin(), Box::p175_KillerList.end());
        for (const auto killer : killers) starts.push_back(player.see(killer).pixel);
        const Sample first = sample();
        player.slide(lever, 0.35f);
        const Sample second = sample();
        player.slide(lever, 0.6f);
        const Sample third = sample();
        // The rider stands on the track that the lever carries, between its two ends, as far along as it has risen.
        if (std::abs(third.lever - first.lever) < 1e-3f) player.fail("the lever does not move");
        perLever = (third.start - first.start) / (third.lever - first.lever);
        perRise = third.end - third.start;
        // A killer reaches about as far as it is wide, an eighth of the track, and a little more for safety.
        reach = 0.12f * std::hypot(perRise.x, perRise.y);
        leverPerPose = (third.leverPixel - second.leverPixel) / (third.lever - second.lever);
        for (size_t k = 0; k < killers.size(); ++k) {
            const float pose = third.killers[k];
            if (pose < 0.02f) player.fail("a killer does not move");
            ends.push_back(starts[k] + (third.killerPixels[k] - starts[k]) / pose);
            paces.push_back(pose / third.rise);
        }
        player.look("steering");
        steer();
    }

private:
    struct Sample {
        float lever, rise;
        Vec2 rider, leverPixel, start, end;
        std::vector<float> killers;
        std::vector<Vec2> killerPixels;
    };

    static constexpr int bins = 20, reachPerStep = 2;
    static constexpr float riseStep = 0.01f;

    Sample sample() const {
        Sample seen{player.see(lever).pose,
                    player.see("p175_Tracker").pose,
                    player.see("p175_Tracker").pixel,
                    player.see(lever).pixel,
                    player.see("p175_Pos0").pixel,
                    player.see("p175_Pos1").pixel,
                    {},
                    {}};
        for (const auto killer : Box::p175_KillerList) {
            seen.killers.push_back(player.see(killer).pose);
            seen.killerPixels.push_back(player.see(killer).pixel);
        }
        return seen;
    }

    bool isSafe(const Sample& now, int step, int bin) const {
        const float rise = now.rise + riseStep * static_cast<float>(step);
        const Vec2 rider = now.start + perLever * (static_cast<float>(bin) / bins - now.lever) + perRise * rise;
        for (size_t k = 0; k < starts.size(); ++k) {
            const float pose = std::fmod(now.killers[k] + paces[k] * riseStep * static_cast<float>(step), 1.0f);
            const Vec2 killer = starts[k] + (ends[k] - starts[k]) * pose;
            if (std::abs(killer.x - rider.x) < reach && std::abs(killer.y - rider.y) < reach) return false;
        }
        return true;
    }

    /// The lever's place for the next few steps of a way that stays clear to the end, or nothing.
    std::optional<int> plan(const Sample& now) const {
        const int steps = static_cast<int>(std::ceil((1 - now.rise) / riseStep)) + 2;
        // From the end backwards: which places can still lead through.
        std::vector<std::vector<bool>> good(steps + 1, std::vector<bool>(bins + 1, true));
        for (int step = steps - 1; step >= 0; --step) {
            for (int bin = 0; bin <= bins; ++bin) {
                bool through = isSafe(now, step, bin);
                bool onward = false;
                for (int next = std::max(0, bin - reachPerStep); through && next <= std::min(bins, bin + reachPerStep);
                     ++next) {
                    onward = onward || good[step + 1][next];
                }
                good[step][bin] = through && onward;
            }
        }
        const int here = static_cast<int>(std::lround(now.lever * bins));
        // Prefer staying, then the nearest place that leads through.
        std::optional<int> best;
        for (int next = std::max(0, here - reachPerStep); next <= std::min(bins, here + reachPerStep); ++next) {
            if (!good[1][next] || !isSafe(now, 0, next)) continue;
            if (!best || std::abs(next - here) < std::abs(*best - here)) best = next;
        }
        return best;
    }

    void steer() {
        player.grab(lever);
        int stalls = 0;
        for (int guard = 0; guard < 4000 && player.see("p175_Tracker").pose < 0.999f; ++guard) {
            const Sample now = sample();
            const auto next = plan(now);
            if (!next) {
                // Seen through a shaking box the way can look shut. Let go, and all stands still until the next look.
                if (++stalls > 5) player.fail("no way through the killers");
                player.release();
                player.waitUntilFree();
                player.wait(0.5f);
                player.grab(lever);
                continue;
            }
            const float target = static_cast<float>(*next) / bins;
            player.fingerGlide(player.fingerPosition() + leverPerPose * (target - now.lever), 0.05f);
            if (player.see("p175_Tracker").pose < now.rise - 0.05f) player.fail("a killer caught the rider");
        }
        player.release();
    }

    Player& player;
    const std::string_view lever = "p175_Lever0";
    std::vector<Vec2> starts, ends;
    std::vector<float> paces;
    Vec2 perLever{0}, perRise{0}, leverPerPose{0};
    float reach = 0;
};

}  // namespace

HX_SOLUTION(Level113) {
    player.puzzle(0, [&] { Ride(player).run(); });
    player.puzzle(1, [&] { joinCorners(player); });
    player.puzzle(2, [&] { drawGoal(player); });
    player.openBox();
}
