#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playtest/Solution.h"

// A frame of tiles with one gap, which a tapped tile beside it slides into.

namespace hx::play {

void Player::slideTilesHome(std::span<const std::string_view> tiles) {
    // The places are where the tiles and the gap stand, row by row from the top left; the piece of the picture on each
    // tile names its place.
    std::vector<Vec2> places;
    for (const std::string_view tile : tiles) places.push_back(see(tile).pixel);
    std::ranges::sort(places, [](Vec2 a, Vec2 b) { return std::abs(a.y - b.y) > 4 ? a.y > b.y : a.x < b.x; });
    const int columns = static_cast<int>(
        std::ranges::count_if(places, [&](Vec2 place) { return std::abs(place.y - places.front().y) <= 4; }));
    const auto placeOf = [&](std::string_view tile) {
        const Vec2 at = see(tile).pixel;
        return static_cast<int>(std::ranges::min_element(places, {}, [&](Vec2 place) { return distance(place, at); }) -
                                places.begin());
    };
    const int count = static_cast<int>(tiles.size());
    // What stands in each place: the piece of a tile, or -1 for the gap.
    std::vector<int> start(count, -1);
    std::vector<std::string_view> byPiece(count);
    for (const std::string_view tile : tiles) {
        const std::vector<Drawn> pieces = drawn(tile, "piece");
        if (pieces.empty()) continue;
        const int piece = static_cast<int>(pieces.front().number());
        if (piece < 0 || piece >= count) fail("a tile shows a piece of no place");
        start[placeOf(tile)] = piece;
        byPiece[piece] = tile;
    }
    const auto home = [&](const std::vector<int>& state) {
        for (int place = 0; place < count; ++place) {
            if (state[place] >= 0 && state[place] != place) return false;
        }
        return true;
    };
    // The fewest taps home.
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> cameFrom{{start, {start, -1}}};
    std::vector<std::vector<int>> queue{start};
    std::optional<std::vector<int>> done;
    for (size_t next = 0; next < queue.size() && !done; ++next) {
        const std::vector<int> state = queue[next];
        if (home(state)) {
            done = state;
            break;
        }
        const int gap = static_cast<int>(std::ranges::find(state, -1) - state.begin());
        for (int place = 0; place < count; ++place) {
            const bool beside =
                std::abs(place % columns - gap % columns) + std::abs(place / columns - gap / columns) == 1;
            if (!beside) continue;
            std::vector<int> after = state;
            std::swap(after[place], after[gap]);
            if (cameFrom.contains(after)) continue;
            cameFrom[after] = {state, state[place]};
            queue.push_back(after);
        }
    }
    if (!done) fail("no taps slide the tiles home");
    std::vector<int> taps;
    for (std::vector<int> at = *done; cameFrom.at(at).second >= 0; at = cameFrom.at(at).first)
        taps.push_back(cameFrom.at(at).second);
    std::ranges::reverse(taps);
    for (size_t k = 0; k < taps.size(); ++k) {
        tap(byPiece[taps[k]]);
        waitUntilStill(byPiece[taps[k]]);
        if (k == 0) look("first slide");
    }
}

}  // namespace hx::play
