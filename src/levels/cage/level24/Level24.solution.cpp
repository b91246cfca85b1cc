#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "LevelBase24Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase24Parts;
using Names = std::vector<std::string>;

template <class List>
Names namesOf(const List& list) {
    return {list.begin(), list.end()};
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The point of the list nearest to a place on the screen.
size_t nearestTo(Player& player, const Names& points, Vec2 at) {
    size_t nearest = 0;
    for (size_t k = 1; k < points.size(); ++k) {
        if (distance(player.see(points[k]).pixel, at) < distance(player.see(points[nearest]).pixel, at)) nearest = k;
    }
    return nearest;
}

/// A rod's points from left to right on the screen, and its beads likewise.
Names leftToRight(Player& player, Names parts) {
    std::ranges::sort(parts, [&](const std::string& a, const std::string& b) {
        return player.see(a).pixel.x < player.see(b).pixel.x;
    });
    return parts;
}

/// Slides the beads of a rod so that its `count` right-most beads rest on its right-most points, and the others to
/// the left of the gap before them, staying where they are if they already stand there. A bead goes point by point;
/// the beads that go right go first from the right, then those that go left from the left, so that each last move is
/// one point long.
void setRod(Player& player, const Names& pointsList, const Names& beadsList, int count) {
    const Names points = leftToRight(player, pointsList);
    const Names beads = leftToRight(player, beadsList);
    const int n = static_cast<int>(beads.size());
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int bead) {
        return static_cast<int>(nearestTo(player, points, player.see(beads[bead]).pixel));
    };
    std::vector<int> goals(n);
    for (int bead = 0; bead < n; ++bead) {
        goals[bead] =
            bead >= n - count ? last - (n - 1 - bead) : std::min(at(bead), last - 1 - count - (n - count - 1 - bead));
    }
    const auto lead = [&](int bead) {
        const int from = at(bead);
        const int to = goals[bead];
        if (from == to) return;
        std::vector<hx::play::Part> path;
        for (int k = from; k != to;) {
            k += to > from ? 1 : -1;
            path.emplace_back(points[k]);
        }
        player.lead(beads[bead], path);
    };
    for (int bead = n - 1; bead >= 0; --bead) {
        if (goals[bead] > at(bead)) lead(bead);
    }
    for (int bead = 0; bead < n; ++bead) lead(bead);
}

/// How many beads rest on the right-most points of a rod, counted from its right end.
int rightEndCount(Player& player, const Names& pointsList, const Names& beadsList) {
    const Names points = leftToRight(player, pointsList);
    std::vector<bool> held(points.size());
    for (const std::string& bead : beadsList) held[nearestTo(player, points, player.see(bead).pixel)] = true;
    int count = 0;
    for (auto k = held.rbegin(); k != held.rend() && *k; ++k) ++count;
    return count;
}

// The two starred seats at the right end of the rod want a bead each; the boxes below then turn round to the coins.
void takeCoins(Player& player) {
    player.zoomTo("abak2Zoom");
    player.look("coin-abacus");
    // The seats that bear stars, which must be the last ones of the rod.
    const Names seats = leftToRight(player, namesOf(Parts::empAbak1_List));
    std::vector<size_t> starred;
    for (size_t k = 0; k < seats.size(); ++k) {
        if (!player.drawn(seats[k], "goal").empty()) starred.push_back(k);
    }
    if (starred.empty()) player.fail("the coin abacus shows no starred seat");
    for (size_t k = 0; k < starred.size(); ++k) {
        if (starred[k] != seats.size() - starred.size() + k) player.fail("the stars are not on the last seats");
    }
    setRod(player, seats, namesOf(Parts::abak1_List), static_cast<int>(starred.size()));
    player.waitUntil("the boxes turn round to their coins", [&] { return player.see("revealer1").pose > 0.99f; });
    player.take("coinPickup");
    player.take("coinPickup2");
}

/// The diamonds pushed to the right, as they stand.
int pushedDiamonds(Player& player) {
    int pushed = 0;
    for (std::string_view diamond : Parts::autoMoveAba_List) pushed += player.see(diamond).pose > 0.5f ? 1 : 0;
    return pushed;
}

/// Pushes diamonds on, or takes them back, with Force at the right or the left area, until that many are pushed. The
/// last one may open a box, which takes the view away before it has arrived.
void setDiamonds(Player& player, int wanted) {
    player.zoomTo("start2Zoom");
    const int start = pushedDiamonds(player);
    if (start == wanted) return;
    for (int pushed = start; pushed != wanted; pushed += wanted > start ? 1 : -1) {
        if (pushed != start) player.zoomTo("start2Zoom");
        const std::string_view moving = Parts::autoMoveAba_List[wanted > start ? 2 - pushed : 3 - pushed];
        const bool first = pushed == 0 && wanted > start;
        if (first) player.look("diamonds");
        player.castSpell(wanted > start ? "castForceDownZoom" : "castForceZoom", hx::GestureType::Force);
        player.waitUntil("the diamond moves", [&] {
            const auto seen = player.see(moving);
            return !seen.shown || (wanted > start ? seen.pose > 0.99f : seen.pose < 0.01f);
        });
        if (first) player.look("diamond-pushed");
    }
}

/// A box's rule, read from its plaque: the number first, then whether the signs before it add up or take the second
/// from the first, and which of them stands first.
struct Rule {
    int number = 0;
    bool adds = true;
    bool diamondsFirst = false;
};

Rule readRule(Player& player, std::string_view plaque) {
    Rule rule;
    const auto number = player.drawn(plaque, "rule");
    if (number.size() != 1) player.fail(std::string(plaque) + " shows no number");
    rule.number = static_cast<int>(number.front().number());
    const auto symbols = player.drawn(plaque, "symbol");
    rule.adds = std::ranges::any_of(symbols, [](const Drawn& symbol) { return symbol.value == "+"; });
    const auto counts = player.drawnLeftToRight(plaque, "counts");
    if (counts.size() != 2) player.fail(std::string(plaque) + " does not show what it counts");
    rule.diamondsFirst = counts.front().value == "diamonds";
    return rule;
}

/// Beads and diamonds, each 0 to 3, that meet a box's rule, as near as can be to how they stand.
std::pair<int, int> countsFor(int beads, int diamonds, const Rule& rule) {
    std::optional<std::pair<int, int>> best;
    int bestChange = 99;
    for (int a = 0; a <= 3; ++a) {
        for (int n = 0; n <= 3; ++n) {
            const int first = rule.diamondsFirst ? n : a;
            const int second = rule.diamondsFirst ? a : n;
            if ((rule.adds ? first + second : first - second) != rule.number) continue;
            const int change = std::abs(a - beads) + 2 * std::abs(n - diamonds);
            if (change < bestChange) {
                best = {a, n};
                bestChange = change;
            }
        }
    }
    if (!best) throw std::runtime_error("no count of beads and diamonds meets the rule");
    return *best;
}

// The coins go into the slots that bear their emblems; the first one's doors open on the Force areas. A box opens
// when the beads at the right end of the math abacus and the diamonds pushed to the right meet the rule on its
// front: beads and diamonds together for the add box, diamonds less beads for the sub box. Its door swings open.
void openMathBox(Player& player, std::string_view plaque, std::string_view box, std::string_view door,
                 std::string_view pickup) {
    player.zoomTo("hintBoxZoom");
    player.look(box);
    const Rule rule = readRule(player, plaque);
    player.zoomTo("start1Zoom");
    const Names points = namesOf(Parts::empStart1AbaSlider_List);
    const Names beads = namesOf(Parts::start1AbaSlider_List);
    const auto [a, n] = countsFor(rightEndCount(player, points, beads), pushedDiamonds(player), rule);
    // The beads first where they lower the diamonds' count, so that the other box's rule is not met on the way.
    setRod(player, points, beads, a);
    // The beads are looked at as they rest, once the glow of a bead that left its seat has faded; a box that they
    // opened may have turned the view to it, which is then brought back to the rod.
    const Names glows = namesOf(Parts::abak2Glow_List);
    player.waitUntil("the beads' glow settles", [&] {
        return std::ranges::none_of(glows, [&](const std::string& glow) {
            const auto seen = player.see(glow);
            return seen.shown && seen.pose > 0.01f && seen.pose < 0.99f;
        });
    });
    player.waitForCamera();
    player.zoomTo("start1Zoom");
    player.look(std::string(box) + "-beads");
    setDiamonds(player, n);
    player.wait(1);
    player.zoomTo("start2Zoom");
    player.look(std::string(box) + "-diamonds");
    player.zoomTo("hintBoxZoom");
    player.waitUntil("the box comes out", [&] { return player.see(box).pose > 0.99f; });
    player.roll(door, 1.0f, {1, 0});
    player.waitUntilStill(door);
    player.look(std::string(box) + "-out");
    player.take(pickup);
}

void placeCoins(Player& player) {
    player.zoomTo("start2Zoom");
    player.look("coin-slots");
    player.useItem("itemCoin", "placeCoinZoom");
    player.waitUntil("the doors part", [&] { return player.see("doorCoin1").pose > 0.99f; });
    player.useItem("itemCoin2", "placeCoin2Zoom");
}

void openBigAbacus(Player& player) {
    player.zoomTo("abakusBigBoxZoom");
    player.useItem("itemSquare", "placeSquareZoom");
    // The tile sunk into its frame, before the box turns away with it.
    player.waitUntil("the tile sinks into its frame", [&] { return player.see("squarePlaced").pose > 0.99f; });
    player.look("square-seated");
    player.waitUntil("the box turns round", [&] { return player.see("abakusBigBox").pose > 0.99f; });
    player.look("big-abacus");
    player.castSpell("castRevealZoom", hx::GestureType::Reveal);
    player.waitUntil("the digits light", [&] { return player.see("bigHint5").pose > 0.4f; });
}

// The digits that Reveal lit are the total wanted; each rod's number says what a bead at its right end counts.
void setBigAbacus(Player& player) {
    player.zoomTo("abakusBigBoxZoom");
    player.look("big-total");
    int wanted = 0;
    for (std::string_view digit : {"bigHint5", "bigHint3", "bigHint2"}) {
        const auto marks = player.drawn(digit, "symbol");
        if (marks.size() != 1) player.fail("a digit of the total is not shown");
        wanted = wanted * 10 + static_cast<int>(marks.front().number());
    }
    const std::array<Names, 4> rods{namesOf(Parts::empBigAba1_List), namesOf(Parts::empBigAba2_List),
                                    namesOf(Parts::empBigAba3_List), namesOf(Parts::empBigAba4_List)};
    const std::array<Names, 4> beads{namesOf(Parts::bigAba1Slider_List), namesOf(Parts::bigAba2Slider_List),
                                     namesOf(Parts::bigAba3Slider_List), namesOf(Parts::bigAba4Slider_List)};
    std::array<int, 4> weights{};
    for (const Drawn& weight : player.drawn("abakusBigBox", "weight")) {
        size_t rod = 0;
        for (size_t k = 1; k < rods.size(); ++k) {
            if (std::abs(player.see(rods[k][0]).pixel.y - weight.pixel.y) <
                std::abs(player.see(rods[rod][0]).pixel.y - weight.pixel.y))
                rod = k;
        }
        weights[rod] = static_cast<int>(weight.number());
    }
    // Counts of 0 to 5 beads on each rod that make the total, the fewest beads moved first.
    std::optional<std::array<int, 4>> counts;
    for (int total = 0; total <= 20 && !counts; ++total) {
        for (int a = 0; a <= 5 && !counts; ++a) {
            for (int b = 0; b <= 5 && !counts; ++b) {
                for (int c = 0; c <= 5 && !counts; ++c) {
                    const int d = total - a - b - c;
                    if (d < 0 || d > 5) continue;
                    if (a * weights[0] + b * weights[1] + c * weights[2] + d * weights[3] == wanted) {
                        counts = {a, b, c, d};
                    }
                }
            }
        }
    }
    if (!counts) player.fail("no count of beads makes the total");
    for (size_t rod = 0; rod < rods.size(); ++rod) setRod(player, rods[rod], beads[rod], (*counts)[rod]);
    // The beads are looked at as they make the total, before the box turns back.
    player.look("big-set");
    player.waitUntil("the box turns back", [&] { return player.see("abakusBigBox").pose < 0.01f; });
    player.watch("doorRotator2");
    player.look("rotator2-door");
    player.take("rotator2Pickup");
}

/// The number box as the solution models it: each row's three slots by column, the stop it stands at among those its
/// marks show, and the slot of each tile.
struct NumberBoard {
    std::array<std::array<int, 3>, 3> slotColumns{};  // at stop 0
    std::array<int, 3> stops{};
    std::array<int, 5> tileSlots{};  // row * 3 + slot, slots left to right
    std::array<int, 5> values{};
    std::map<int, int> wanted;  // column to sum
    int stopCount = 0;
    std::array<int, 3> rowWay{};  // how the columns move as the stop rises

    int columnOf(int slot, const std::array<int, 3>& at) const {
        return slotColumns[slot / 3][slot % 3] + rowWay[slot / 3] * at[slot / 3];
    }
};

/// The columns by their places on the screen: the plaque's numbers stand over three of them, a slot apart.
int columnAt(float x, float first, float spacing) {
    return static_cast<int>(std::lround((x - first) / spacing));
}

// The circle opens the box. The plaque over the board wants the numbers that it shows in the columns under them;
// the arrows on the buttons slide the rows a column; a tile goes to the next slot of its row, or to the row above or
// below where a slot stands in its column. The fewest moves are searched for.
void setNumberBox(Player& player) {
    player.zoomTo("boxMathZoom");
    player.useItem("itemCircle", "placeCircleZoom");
    player.waitUntil("the round tile sinks into its ring", [&] { return player.see("circlePlaced").pose > 0.99f; });
    player.look("circle-seated");
    player.waitUntil("the box turns round", [&] { return player.see("boxMath").pose > 0.99f; });
    player.look("number-box");
    auto plaque = player.drawnLeftToRight("solution254", "symbol");
    if (plaque.size() < 2) player.fail("the plaque shows no columns");
    const float first = plaque.front().pixel.x;
    const float spacing = (plaque.back().pixel.x - first) / static_cast<float>(plaque.size() - 1);

    const std::array<Names, 3> rows{Names{"empSlidersAbak_1", "empSlidersAbak_2", "empSlidersAbak_3"},
                                    Names{"empSlidersAbak_4", "empSlidersAbak_5", "empSlidersAbak_6"},
                                    Names{"empSlidersAbak_7", "empSlidersAbak_8", "empSlidersAbak_9"}};
    const std::array<Names, 3> marks{namesOf(Parts::empSlider1Slide_List), namesOf(Parts::empSlider2Slide_List),
                                     namesOf(Parts::empSlider3Slide_List)};
    const Names rails = namesOf(Parts::slidersAbak_List);
    NumberBoard board;
    std::array<Names, 3> slotsLeftToRight;
    for (int row = 0; row < 3; ++row) {
        slotsLeftToRight[row] = leftToRight(player, rows[row]);
        // A row's middle slot stands over one of its marks at each stop.
        const Names stopMarks = leftToRight(player, marks[row]);
        board.stopCount = static_cast<int>(stopMarks.size());
        const int here = static_cast<int>(nearestTo(player, stopMarks, player.see(slotsLeftToRight[row][1]).pixel));
        // The up button's arrow tells which way a press takes the row.
        const auto arrow = player.drawn(Parts::upButton_List[row], "symbol");
        if (arrow.size() != 1) player.fail("the row's button shows no way");
        const int way = arrow.front().value == "◀" ? -1 : 1;
        // Stops count from the mark at the end that the up button leaves.
        const int stop = way < 0 ? board.stopCount - 1 - here : here;
        board.stops[row] = stop;
        board.rowWay[row] = way;
        for (int j = 0; j < 3; ++j) {
            board.slotColumns[row][j] =
                columnAt(player.see(slotsLeftToRight[row][j]).pixel.x, first, spacing) - way * stop;
        }
    }
    for (size_t k = 0; k < plaque.size(); ++k) {
        board.wanted[columnAt(plaque[k].pixel.x, first, spacing)] = static_cast<int>(plaque[k].number());
    }
    const Names tiles = namesOf(Parts::numbersSlide_List);
    for (size_t t = 0; t < tiles.size(); ++t) {
        const auto value = player.drawn(tiles[t], "symbol");
        if (value.size() != 1) player.fail("a tile shows no number");
        board.values[t] = static_cast<int>(value.front().number());
        int best = 0;
        float bestDistance = 1e9f;
        for (int slot = 0; slot < 9; ++slot) {
            const float d =
                distance(player.see(slotsLeftToRight[slot / 3][slot % 3]).pixel, player.see(tiles[t]).pixel);
            if (d < bestDistance) {
                bestDistance = d;
                best = slot;
            }
        }
        board.tileSlots[t] = best;
    }

    // A breadth-first search over the rows' stops and the tiles' slots.
    struct State {
        std::array<int, 3> stops;
        std::array<int, 5> tiles;
        bool operator<(const State& other) const { return std::tie(stops, tiles) < std::tie(other.stops, other.tiles); }
    };
    struct Move {
        int row = -1, way = 0;  // a button
        int tile = -1, slot = -1;
    };
    const auto solved = [&](const State& s) {
        std::map<int, int> sums;
        for (int t = 0; t < 5; ++t) sums[board.columnOf(s.tiles[t], s.stops)] += board.values[t];
        return std::ranges::all_of(board.wanted, [&](const auto& w) { return sums[w.first] == w.second; });
    };
    const auto linked = [&](const State& s, int a, int b) {
        if (a / 3 == b / 3) return std::abs(a - b) == 1;
        return std::abs(a / 3 - b / 3) == 1 && board.columnOf(a, s.stops) == board.columnOf(b, s.stops);
    };
    const State start{board.stops, board.tileSlots};
    std::map<State, std::pair<State, Move>> cameFrom;
    std::queue<State> open;
    open.push(start);
    cameFrom[start] = {start, {}};
    std::optional<State> goal;
    while (!open.empty() && !goal) {
        const State s = open.front();
        open.pop();
        if (solved(s)) {
            goal = s;
            break;
        }
        const auto visit = [&](const State& next, Move move) {
            if (cameFrom.contains(next)) return;
            cameFrom[next] = {s, move};
            open.push(next);
        };
        for (int row = 0; row < 3; ++row) {
            for (int step : {-1, 1}) {
                State next = s;
                next.stops[row] += step;
                if (next.stops[row] < 0 || next.stops[row] >= board.stopCount) continue;
                visit(next, {.row = row, .way = step});
            }
        }
        for (int t = 0; t < 5; ++t) {
            for (int slot = 0; slot < 9; ++slot) {
                if (std::ranges::find(s.tiles, slot) != s.tiles.end() || !linked(s, s.tiles[t], slot)) continue;
                State next = s;
                next.tiles[t] = slot;
                visit(next, {.tile = t, .slot = slot});
            }
        }
    }
    if (!goal) player.fail("no moves bring the columns to the plaque's numbers");
    std::vector<Move> moves;
    for (State s = *goal; !(std::tie(s.stops, s.tiles) == std::tie(start.stops, start.tiles));) {
        const auto& [previous, move] = cameFrom.at(s);
        moves.push_back(move);
        s = previous;
    }
    std::ranges::reverse(moves);
    for (const Move& move : moves) {
        if (move.row >= 0) {
            const std::string button(move.way > 0 ? Parts::upButton_List[move.row] : Parts::downButton_List[move.row]);
            const float before = player.see(rails[move.row]).pose;
            player.tap(button);
            player.waitUntil("the row slides", [&] {
                const float pose = player.see(rails[move.row]).pose;
                return std::abs(pose - before) > 0.3f && std::abs(pose * 3 - std::round(pose * 3)) < 0.01f;
            });
            // Seen as the row arrives: once the columns hold their numbers the box soon turns away.
            player.look("number-move");
            player.waitUntilStill(rails[move.row]);
        } else {
            player.lead(tiles[move.tile], {slotsLeftToRight[move.slot / 3][move.slot % 3]});
            player.look("number-move");
        }
    }
    player.waitUntil(
        "the box turns back", [&] { return player.see("boxMath").pose < 0.01f; }, 30);
    player.watch("doorRotator1");
    player.take("rotator1Pickup");
}

// Both rotators in their sockets; the first turned home raises the key holder, the second turned opens its doors.
void openKeyHolder(Player& player) {
    player.zoomTo("keyZoom");
    player.look("key-holder");
    player.useItem("itemRotator1", "circlePlaceClick_1");
    player.useItem("itemRotator2", "circlePlaceClick_2");
    player.wait(1);
    player.look("rotators-in");
    player.turnTo("rotator1Placed", 1.0f);
    player.waitUntil("the key holder rises", [&] { return player.see("keyHolder").pose > 0.99f; });
    player.look("key-holder-risen");
    player.turnTo("rotator2Placed", 1.0f);
    player.waitUntil("the key holder opens", [&] { return player.see("keyDoor_1").pose > 0.99f; });
    player.look("key-holder-open");
    player.take("Key");
}

void takeGems(Player& player) {
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
    player.look("gem2-shut");
    player.slide("gem2Door", 0.6f);
    player.wait(1.5f);
    player.takeGem("gem2");
    player.zoomTo("gem3Zoom");
    player.look("gem3-shut");
    player.tap("gem3Click");
    player.watch("gem3Door");
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level24) {
    player.puzzle(0, [&] { takeCoins(player); });
    player.puzzle(1, [&] {
        placeCoins(player);
        openMathBox(player, "hintNumb1", "addBox", "doorsBack_1", "squarePickup");
    });
    player.puzzle(2, [&] { openMathBox(player, "hintNumb2", "subBox", "doorsBack_2", "circlePickup"); });
    player.puzzle(3, [&] { openBigAbacus(player); });
    player.puzzle(4, [&] { setBigAbacus(player); });
    player.puzzle(5, [&] { setNumberBox(player); });
    player.puzzle(6, [&] { openKeyHolder(player); });
    takeGems(player);
    player.readNote();
    player.openCage();
}
