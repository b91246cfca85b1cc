/*
 * Plays through the nineteenth cage by reading the screen: where points, grooves, outlines and
 * pips are drawn decides each move, and no move list is stored. The helpers turn what is drawn
 * into a Board, a graph of points and grooves, plan on its indices, and hand the planned stops
 * back to the Player by name. Sliding blocks are solved by a breadth-first search, lamp paths by a
 * walk that tracks which lamps are lit. The solution at the end calls these helpers in the order
 * in which the cage opens, carrying the pips read in the first two puzzles into the third.
 */
#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LevelBase19Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase19Parts;

template <class List>
std::vector<std::string> names(const List& list) {
    // Copies the list into owned strings, so that the helpers can take point lists of different
    // types and lengths as one vector type.
    return {list.begin(), list.end()};
}

size_t nearestTo(const std::vector<Vec2>& pixels, Vec2 pixel) {
    // The distance from the minimum to the beginning is the index. The list must not be empty, or
    // the result would equal its size and point past the end.
    return static_cast<size_t>(std::ranges::min_element(pixels, {}, [&](Vec2 each) { return distance(each, pixel); }) -
                               pixels.begin());
}

/// Points on the screen and the grooves between them: a groove's mark lies half way between the two points it joins.
struct Board {
    // names, pixels and links share one index: entry k of each belongs to the same point. The
    // planners work on these indices and turn them back into names only when they move something.
    std::vector<std::string> names;
    std::vector<Vec2> pixels;
    // Every groove is entered from both of its ends, so a link can be followed either way.
    std::vector<std::vector<size_t>> links;
    // The smallest distance between two points. Tolerances are taken as fractions of it, so they
    // scale with the zoom.
    float gap = 0;
};

// The bearer is the part on which the grooves are drawn. The points must be in view already, since
// one unseen point fails the whole reading.
Board readBoard(Player& player, const std::vector<std::string>& points, const std::string& bearer) {
    Board board{.names = points};
    for (const auto& point : points) {
        const auto seen = player.see(point);
        if (!seen.shown) player.fail(point + " is not seen");
        board.pixels.push_back(seen.pixel);
    }
    // Starts above every distance on a screen, so that the first pair replaces it. With fewer than
    // two points it keeps this value, and no pair is there to be linked.
    board.gap = 1e9f;
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b)
            board.gap = std::min(board.gap, distance(board.pixels[a], board.pixels[b]));
    // One empty list for each point, so that a point without grooves can still be looked up.
    board.links.resize(points.size());
    // A groove comes as a mark with a pixel and no word of its ends, so the pair is found by
    // trying all of them. With points at x = 0, 100, 200 and 300 in a row and a mark at 150, the
    // pair 100 and 200 scores 0 + 1 and the pair 0 and 300 scores 0 + 3, so the inner pair wins.
    for (const Drawn& groove : player.drawn(bearer, "link")) {
        float best = 1e9f;
        std::pair<size_t, size_t> pair{};
        for (size_t a = 0; a < points.size(); ++a) {
            for (size_t b = a + 1; b < points.size(); ++b) {
                // Of two pairs about the same middle, the groove joins the nearer two.
                const float off = distance((board.pixels[a] + board.pixels[b]) / 2.0f, groove.pixel) +
                                  0.01f * distance(board.pixels[a], board.pixels[b]);
                if (off < best) best = off, pair = {a, b};
            }
        }
        // A mark that is not near the middle of a pair belongs to no two of these points and is
        // left out. With a gap of 100, a score above 30 is refused. This lets a board hold only
        // some of the points on the bearer.
        if (best > board.gap * 0.3f) continue;
        board.links[pair.first].push_back(pair.second);
        board.links[pair.second].push_back(pair.first);
    }
    return board;
}

// A grid of blocks: each stands on the point under its lowest cell and covers the points straight above it, one for
// each cell; a block moves along a groove to a point where all its cells fall on points that no other block covers.
void slideBlocksHome(Player& player, const std::string& board, const std::vector<std::string>& points,
                     const std::vector<std::string>& blocks) {
    Board grid = readBoard(player, points, board);
    // The next point up in the same column, or nothing at the top. Pixel y grows upwards here.
    // With a gap of 100 the point must lie less than 30 to the side and between 70 and 130 higher,
    // which rules out the point itself and the one two rows up.
    const auto above = [&](size_t point) -> std::optional<size_t> {
        for (size_t q = 0; q < grid.pixels.size(); ++q) {
            const Vec2 d = grid.pixels[q] - grid.pixels[point];
            if (std::abs(d.x) < grid.gap * 0.3f && d.y > grid.gap * 0.7f && d.y < grid.gap * 1.3f) return q;
        }
        return {};
    };
    // The points a block covers, from its foot upwards. Nothing is returned when the column ends
    // before the block does, so a foot too near the top is no place for it.
    const auto cellsOf = [&](size_t foot, size_t length) -> std::optional<std::vector<size_t>> {
        std::vector<size_t> cells{foot};
        while (cells.size() < length) {
            const auto next = above(cells.back());
            if (!next) return {};
            cells.push_back(*next);
        }
        return cells;
    };
    // Each block's length, the point it stands on, and its symbol.
    std::vector<size_t> lengths, start, goal;
    // lengths, start and goal grow by one entry for each block, so index k means the same block in
    // all three and in the states of the search.
    for (const auto& block : blocks) {
        const auto dots = player.drawn(block, "cell");
        if (dots.empty()) player.fail(block + " shows no cells");
        lengths.push_back(dots.size());
        // The lowest dot marks the foot, the same point that cellsOf counts up from.
        const Drawn& lowest = *std::ranges::min_element(dots, {}, [](const Drawn& dot) { return dot.pixel.y; });
        start.push_back(nearestTo(grid.pixels, lowest.pixel));
        const auto symbols = player.drawn(block, "symbol");
        if (symbols.empty()) player.fail(block + " bears no sign");
        bool found = false;
        // The outline is matched to the block by its sign, not by its length, and its pixel is
        // read as the point where the foot must come to rest.
        for (const Drawn& outline : player.drawn(board, "goal")) {
            if (outline.value != symbols.front().value) continue;
            goal.push_back(nearestTo(grid.pixels, outline.pixel));
            found = true;
        }
        if (!found) player.fail("no outline bears the sign of " + block);
        // The block hides the groove between its cells, in which it lies.
        const auto cells = cellsOf(start.back(), lengths.back());
        if (!cells) player.fail(block + " stands off its column");
        // The hidden groove is put back between each two neighbouring cells, unless it was read
        // after all. Without it the block could not slide along its own column.
        for (size_t c = 1; c < cells->size(); ++c) {
            const size_t a = (*cells)[c - 1], b = (*cells)[c];
            if (std::ranges::find(grid.links[a], b) != grid.links[a].end()) continue;
            grid.links[a].push_back(b);
            grid.links[b].push_back(a);
        }
    }
    // Feet are allowed when no block leaves its column and no point is covered twice. The set
    // drops doubles and the count does not: two blocks of two cells that share a point give 3
    // against 4 and are refused.
    const auto fits = [&](const std::vector<size_t>& feet) {
        std::set<size_t> covered;
        size_t count = 0;
        for (size_t k = 0; k < feet.size(); ++k) {
            const auto cells = cellsOf(feet[k], lengths[k]);
            if (!cells) return false;
            covered.insert(cells->begin(), cells->end());
            count += cells->size();
        }
        return covered.size() == count;
    };
    // For each arrangement reached, the one before it and the index of the block that moved. It
    // also serves as the list of arrangements already seen, and the start leads to itself.
    std::map<std::vector<size_t>, std::pair<std::vector<size_t>, size_t>> from;
    std::deque<std::vector<size_t>> open{start};
    from[start] = {start, 0};
    bool done = false;
    // Breadth first, one block along one groove at a time, so the first arrival at the goal takes
    // the fewest such moves. Arrangements are compared block by block, so two blocks of the same
    // length do not stand in for each other.
    while (!open.empty() && !done) {
        const std::vector<size_t> feet = open.front();
        open.pop_front();
        if (feet == goal) done = true;
        for (size_t k = 0; k < feet.size() && !done; ++k) {
            for (const size_t to : grid.links[feet[k]]) {
                std::vector<size_t> next = feet;
                next[k] = to;
                if (from.contains(next) || !fits(next)) continue;
                from[next] = {feet, k};
                open.push_back(next);
            }
        }
    }
    if (!done) player.fail("the blocks cannot reach their outlines");
    std::vector<std::pair<size_t, size_t>> moves;  // block, point
    // Walks back from the goal to the start, noting which block moved and to which point. The
    // moves come out last first and are reversed below. If the blocks are home already, there are
    // none.
    for (auto at = goal; at != start; at = from[at].first) moves.push_back({from[at].second, at[from[at].second]});
    std::ranges::reverse(moves);
    for (const auto& [block, point] : moves) player.lead(blocks[block], {grid.names[point]});
}

// A path of lamps: each time the slider comes to a lamp, it goes on or off. The walk is planned from the lamps that
// show lit: a way through every lamp once where there is one, else out and back along a tree of the grooves, turning
// back wherever a lamp is left dark.
std::vector<size_t> planLamps(const Board& board, size_t start, std::vector<bool> lit) {
    const size_t n = board.names.size();
    std::vector<size_t> way{start};
    std::vector<bool> seen(n, false);
    seen[start] = true;
    // Passing through each lamp once switches each of them once, which lights them all only if
    // they were dark. The lamp under the slider is not entered again, so it must be the one that
    // is lit.
    const bool allDarkButStart = std::ranges::count(lit, true) == 1 && lit[start];
    // Depth-first search with backtracking: a lamp that leads to a dead end is taken off the way
    // and freed for another route.
    std::function<bool()> search = [&] {
        if (way.size() == n) return true;
        for (const size_t to : board.links[way.back()]) {
            if (seen[to]) continue;
            seen[to] = true;
            way.push_back(to);
            if (search()) return true;
            way.pop_back();
            seen[to] = false;
        }
        return false;
    };
    if (allDarkButStart && search()) return way;
    way = {start};
    const auto step = [&](size_t to) {
        way.push_back(to);
        lit[to] = !lit[to];
    };
    std::vector<bool> visited(n, false);
    // Goes out to each unvisited neighbour, finishes its branch and comes back, switching a lamp
    // on every arrival. On return from a branch all its lamps are lit, and only the lamps nearer
    // the start may still change.
    std::function<void(size_t, std::optional<size_t>)> visit = [&](size_t at, std::optional<size_t> parent) {
        visited[at] = true;
        for (const size_t to : board.links[at]) {
            if (visited[to]) continue;
            step(to);
            visit(to, at);
            step(at);
        }
        // One step to the parent and back switches this lamp once more and lights it. The parent
        // is switched too, but it is put right when its own turn comes. With two lamps both lit
        // and the slider on 0, the way is 0, 1, 0, 1, 0 and both end lit.
        if (!lit[at] && parent) {
            step(*parent);
            step(at);
        }
    };
    visit(start, {});
    // The start has no parent to settle it, so a neighbour is used: entered twice it keeps its
    // state, while the start is entered once and lights up. The walk then ends on that neighbour.
    if (!lit[start] && !board.links[start].empty()) {
        const size_t to = board.links[start].front();
        step(to);
        step(start);
        step(to);
    }
    return way;
}

// The lamps that the grooves join to the one under the slider.
std::vector<std::string> reachedFrom(const Board& board, size_t from) {
    std::vector<std::string> found;
    std::vector<bool> seen(board.names.size(), false);
    std::deque<size_t> open{from};
    seen[from] = true;
    while (!open.empty()) {
        const size_t at = open.front();
        open.pop_front();
        found.push_back(board.names[at]);
        for (const size_t to : board.links[at])
            if (!seen[to]) seen[to] = true, open.push_back(to);
    }
    return found;
}

void lightPath(Player& player, const std::string& slider, const std::vector<std::string>& family,
               const std::string& bearer) {
    // Only the lamps in sight are on the board.
    std::vector<std::string> shown;
    std::ranges::copy_if(family, std::back_inserter(shown),
                         [&](const std::string& lamp) { return player.see(lamp).shown; });
    const Board all = readBoard(player, shown, bearer);
    // Read again with only the lamps that the slider can reach, because the planner wants to cover
    // every lamp on its board. Lamps of another path in the same family would make that
    // impossible. The indices change with this, so the start is looked up anew below.
    const Board board = readBoard(player, reachedFrom(all, nearestTo(all.pixels, player.see(slider).pixel)), bearer);
    player.wait(1.2f);
    std::vector<bool> lit;
    // Taken in the order of the board's names, so that lit[k] belongs to point k.
    for (const auto& lamp : board.names) lit.push_back(player.see(lamp).pose > 0.5f);
    const size_t start = nearestTo(board.pixels, player.see(slider).pixel);
    const auto way = planLamps(board, start, lit);
    std::vector<hx::play::Part> steps;
    // Begins at 1, since entry 0 is where the slider already stands.
    for (size_t k = 1; k < way.size(); ++k) steps.emplace_back(board.names[way[k]]);
    if (steps.empty()) player.fail("no groove leads from the slider");
    player.lead(slider, steps);
}

// The track must list its stops in the order in which the slider passes them on its way to the
// star.
void pushToStar(Player& player, const std::string& slider, const std::vector<std::string>& track,
                const std::string& bearer) {
    std::vector<Vec2> pixels;
    for (const auto& stop : track) pixels.push_back(player.see(stop).pixel);
    const auto stars = player.drawn(bearer, "end");
    const Vec2 mine = player.see(track.front()).pixel;
    // The bearer shows the stars of more than one track, so the one most level with this track's
    // first stop is taken.
    const Drawn& star =
        *std::ranges::min_element(stars, {}, [&](const Drawn& each) { return std::abs(each.pixel.y - mine.y); });
    const size_t goal = nearestTo(pixels, star.pixel);
    std::vector<hx::play::Part> stops;
    // Every stop after the slider's own up to the star is named in turn: from stop 0 to a star at
    // stop 3, the slider is led over 1, 2 and 3.
    for (size_t k = nearestTo(pixels, player.see(slider).pixel) + 1; k <= goal; ++k) stops.emplace_back(track[k]);
    player.lead(slider, stops);
}

// The pips that a loose piece bears, all alike.
std::string pipsOf(Player& player, const std::string& piece) {
    const auto pips = player.drawn(piece, "pips");
    if (pips.empty()) player.fail(piece + " bears no pips");
    for (const Drawn& pip : pips)
        if (pip.value != pips.front().value) player.fail(piece + " bears pips that differ");
    return pips.front().value;
}

// The place whose outline bears the same pips as the piece: every pip nearest to that place says so.
std::string placeFor(Player& player, const std::string& pips, const std::vector<std::string>& places,
                     const std::string& bearer) {
    std::vector<Vec2> pixels;
    for (const auto& place : places) pixels.push_back(player.see(place).pixel);
    std::vector<std::vector<std::string>> near(places.size());
    // Pips are drawn on the bearer as a whole, so each is assigned to the place it lies nearest
    // to.
    for (const Drawn& pip : player.drawn(bearer, "pips")) near[nearestTo(pixels, pip.pixel)].push_back(pip.value);
    // A place without pips is passed over, since all_of holds for an empty list and would make it
    // match.
    for (size_t k = 0; k < places.size(); ++k)
        if (!near[k].empty() && std::ranges::all_of(near[k], [&](const std::string& each) { return each == pips; }))
            return places[k];
    player.fail("no outline bears " + pips + " pips");
}

}  // namespace

HX_SOLUTION(Level19) {
    // Kept outside the steps, because the first two fill it and the third reads it.
    std::map<std::string, std::string> pieces;  // item, pips
    player.puzzle(0, [&] {
        player.zoomTo("miniPuzzleZoom");
        player.waitForCamera();
        player.look("first-grid");
        slideBlocksHome(player, "miniPuzzle1", names(Parts::empMiniPuzzle_List), names(Parts::sliderAList));
        player.watch("miniPuzzle1");
        pieces["itemSliderElement1"] = pipsOf(player, "sliderElement_1");
        player.take("sliderElement_1");
    });
    player.puzzle(1, [&] {
        player.zoomTo("miniPuzzleZoom2");
        player.waitForCamera();
        player.look("second-grid");
        slideBlocksHome(player, "MiiniPuzzleDoor2", names(Parts::empSidePuzzle_List), names(Parts::sliderBList));
        player.watch("MiiniPuzzleDoor2");
        pieces["itemSliderElement2"] = pipsOf(player, "sliderElement_2");
        player.take("sliderElement_2");
    });
    player.puzzle(2, [&] {
        player.zoomTo("mainZoom");
        player.waitForCamera();
        const std::vector<std::string> places = names(Parts::sliderElementPlaceList);
        // Each piece goes where its pips match, so which piece belongs to which place is read from
        // the screen and not fixed here.
        for (const auto& [item, pips] : pieces) player.useItem(item, placeFor(player, pips, places, "miniSliders"));
        player.watch("sliderElement1");
        player.watch("sliderElement2");
        player.look("small-sliders");
        pushToStar(player, "sliderSmall_1", names(Parts::empPath1__List), "miniSliders");
        player.look("first-slid");
        pushToStar(player, "sliderSmall_2", names(Parts::empPath2__List), "miniSliders");
        player.watch("firstBox");
    });
    player.puzzle(3, [&] {
        player.look("first-lamps");
        lightPath(player, "playerSlider_1", names(Parts::puzzleOneGlow_List), "firstBoxPuzzle");
        player.watch("firstBoxDoor");
        player.take("rotator");
    });
    player.puzzle(4, [&] {
        player.zoomTo("patchZoom");
        player.waitForCamera();
        player.useItem("itemRotator", "rotatorElementPlace");
        player.watch("rotatorElement");
        player.look("rotator");
        // Turned, the rotator pushes the doors; they are turned further until they open by themselves.
        for (int tries = 0; tries < 8 && player.see("secondBoxDoorR").pose < 0.99f; ++tries) {
            player.turnBy("rotatorElement", 1);
            player.wait(1.5f);
            player.look("crank-turned");
        }
        player.look("gear-wheel");
        // Half a turn by hand, the way of its arrow; let go past it, the gear goes on round by itself.
        player.turnTo("gears_2", 0.45f);
        player.look("gear-half-turned");
        player.turnTo("gears_2", 0.55f);
        player.watch("gears_2");
        player.look("gear-turned");
        player.watch("secondBox");
    });
    player.puzzle(5, [&] {
        player.look("second-lamps");
        // The first path's slider lights its own lamps; the second path's comes in once they are all alight.
        lightPath(player, "playerSlider_2", names(Parts::puzzleTwoGlow_List), "Cube");
        player.watch("playerSlider_3");
        player.look("red-knob-down");
        // The same family of lamps is given for both sliders. lightPath keeps those joined by
        // grooves to the slider it is called with, which tells the two paths apart.
        lightPath(player, "playerSlider_3", names(Parts::puzzleTwoGlow_List), "Cube");
        player.watch("secondBox");
        player.look("box-turned-back");
        player.watch("gearDoor");
        player.take("gearPickup");
    });
    player.puzzle(6, [&] {
        player.zoomTo("keyBoxZoom");
        player.waitForCamera();
        player.useItem("itemGearPickup", "gear4Placed");
        player.watch("gearPlaced");
        player.look("gear-train");
        player.castSpell("castFire", hx::GestureType::Fire);
        player.watch("thirdBox");
    });
    player.puzzle(7, [&] {
        player.look("last-lamps");
        lightPath(player, "playerSlider_4", names(Parts::puzzleThreeGlow_List), "thirdBox");
        player.watch("thirdBox");
        player.watch("keyDoor");
        player.watch("thirdBoxDoor");
        player.take("keyPickup");
    });
    player.zoomTo("gem1Zoom");
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
    player.waitForCamera();
    player.look("hatch");
    // The hatch swings round its pin the way that its arrow runs, until it stays open.
    const auto arrows = player.drawn("mainCage", "turn");
    if (arrows.size() != 1) player.fail("the hatch shows no arrow");
    for (int tries = 0; tries < 4 && player.see("gem2Door").pose < 0.99f; ++tries) {
        player.grab("gem2Door");
        // The sign of the arrow's number gives the direction of the swing, and its size scales the
        // 0.4.
        player.circle("gem2Door", 0.4f * arrows.front().number(), 1.2f);
        player.release();
        player.wait(1.2f);
    }
    player.takeGem("gem2");
    player.zoomTo("gem3Zoom");
    player.waitForCamera();
    player.look("shutter");
    player.slide("gem3Slider", 1);
    player.takeGem("gem3");
    player.readNote();
    player.openCage();
}
