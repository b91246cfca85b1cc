#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "LevelBase26Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Player;
using Parts = hx::LevelBase26Parts;

constexpr float stepTurns = 0.32f;  // a little more than the turn that makes one step
constexpr float movedPixels = 4;

float dot2(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

const Vec2 left{-1, 0}, right{1, 0}, up{0, 1}, down{0, -1};

/// The maze as a player steers it: the piece is watched, and which way a rotator sends it is found by trying.
class Steering {
public:
    explicit Steering(Player& player) : player(player) {}

    /// Where the piece stands on the screen, from a part of its board: the view may move between two looks.
    Vec2 piece(const std::string& from) const {
        const Vec2 anchor = player.see(from).pixel;
        const Vec2 at = player.see("playerSlide").pixel;
        return {at.x - anchor.x, at.y - anchor.y};
    }

    /// Steps the piece `count` times along the screen direction with the rotator, checking that it moves each time.
    /// Rotators of the same `kind` (the plate beside them shows it) send the piece the same way for the same turn.
    void step(const std::string& rotator, const std::string& kind, Vec2 way, int count = 1) {
        for (int k = 0; k < count; ++k) {
            const Vec2 moved = stepOnce(rotator, kind, way);
            if (dot2(moved, way) < movedPixels) player.fail(rotator + " does not move the piece that way");
            player.look("stepped");
        }
    }

    /// A step into something that does not let the piece pass, such as a barrier: the piece stays.
    void push(const std::string& rotator, const std::string& kind, Vec2 way) {
        const Vec2 moved = stepOnce(rotator, kind, way);
        if (std::hypot(moved.x, moved.y) > movedPixels) player.fail("the piece passed where it should be stopped");
    }

    /// A step that takes the piece onto another board, or onto a cell that sends the camera elsewhere: the view
    /// moves, so the piece is not measured.
    void cross(const std::string& rotator, const std::string& kind, Vec2 way) {
        const auto known = clockwiseWay.find(kind);
        if (known == clockwiseWay.end()) player.fail("the way of " + rotator + " is not known yet");
        turn(rotator, dot2(known->second, way) > 0);
        player.waitForCamera();
        player.wait(0.5f);
        player.look("crossed");
    }

    /// Casts Force at the board until the piece has slid the wanted way along its column.
    void slide(Vec2 way) {
        for (int cast = 0; cast < 2; ++cast) {
            player.look("before-slide");
            const Vec2 before = piece("RotatorsCtrl_0");
            player.castSpell("castSpell_2", hx::GestureType::Force);
            player.wait(1.2f);
            const Vec2 moved = piece("RotatorsCtrl_0") - before;
            if (dot2(moved, way) > movedPixels) {
                player.look("slid");
                return;
            }
        }
        player.fail("Force does not slide the piece that way");
    }

    /// Whether the way of a kind of rotator has been found.
    bool knows(const std::string& kind) const { return clockwiseWay.contains(kind); }

private:
    Vec2 turn(const std::string& rotator, bool clockwise) {
        const Vec2 before = piece(rotator);
        player.grab(rotator);
        player.circle(rotator, clockwise ? stepTurns : -stepTurns, 0.5f);
        player.release();
        player.wait(0.5f);
        return piece(rotator) - before;
    }

    Vec2 stepOnce(const std::string& rotator, const std::string& kind, Vec2 way) {
        if (const auto known = clockwiseWay.find(kind); known != clockwiseWay.end()) {
            return turn(rotator, dot2(known->second, way) > 0);
        }
        // The first time, one way and then the other: the way in which the piece moves is what a clockwise turn does.
        for (const bool clockwise : {true, false}) {
            const Vec2 moved = turn(rotator, clockwise);
            if (std::hypot(moved.x, moved.y) < movedPixels) continue;
            clockwiseWay[kind] = clockwise ? moved : Vec2(-moved.x, -moved.y);
            if (dot2(moved, way) > 0) return moved;
            // It went back: come again, and go the other way.
            turn(rotator, !clockwise);
            return turn(rotator, !clockwise);
        }
        player.fail(rotator + " moves the piece neither way");
    }

    Player& player;
    std::map<std::string, Vec2> clockwiseWay;
};

/// A board of the maze as the player sees it: its cells by their numbers and where each lies, the ways between them,
/// and what its marks tell: the lightning cell, the barriers, the arrow where the piece leaves, the gem and the key.
struct Board {
    /// Its rotators: along its rows, along its columns (none on the third board, whose piece Force slides), and their
    /// kinds, as Steering knows them.
    std::string rows, columns;
    std::string columnKind;
    bool tilts = false;
    bool takesBlocker = false;

    std::map<int, Vec2> cells;
    std::set<std::pair<int, int>> ways;
    std::map<int, std::string> barriers;
    int charge = -1;
    int exit = -1;
    Vec2 exitWay{0};
    std::map<std::string, int> goals;

    /// The cell whose mark lies nearest, or -1 when none lies within a cell's width.
    int cellAt(Vec2 pixel) const {
        int nearest = -1;
        float best = spacing() * 0.6f;
        for (const auto& [cell, at] : cells) {
            if (const float off = distance(at, pixel); off < best) best = off, nearest = cell;
        }
        return nearest;
    }

    float spacing() const {
        float least = 1e9f;
        for (const auto& [one, at] : cells) {
            for (const auto& [other, there] : cells) {
                if (one != other) least = std::min(least, distance(at, there));
            }
        }
        return least;
    }

    bool joined(int one, int other) const { return ways.contains({std::min(one, other), std::max(one, other)}); }

    /// The way of the screen from one cell to the next, left, right, up or down.
    Vec2 wayFrom(int from, int to) const {
        const Vec2 d = cells.at(to) - cells.at(from);
        return std::abs(d.x) > std::abs(d.y) ? Vec2(d.x > 0 ? 1.0f : -1.0f, 0) : Vec2(0, d.y > 0 ? 1.0f : -1.0f);
    }

    /// The cell joined to this one in that way of the screen, or -1.
    int next(int from, Vec2 way) const {
        for (const auto& [cell, at] : cells) {
            if (cell != from && joined(from, cell) && dot2(wayFrom(from, cell), way) > 0.5f) return cell;
        }
        return -1;
    }
};

/// Reads the board whose number its cells bear, from the objects that draw it, with the marks in sight.
Board readBoard(Player& player, Board board, int number, std::string_view bearer) {
    const auto numbersOf = [&](const std::string& value) {
        std::vector<int> numbers;
        std::istringstream in(value);
        for (int each = 0; in >> each;) numbers.push_back(each);
        return numbers;
    };
    // Each cell's mark stands in a corner, where the piece or the blocker may still hide it; each way's in the
    // middle between its two cells. From the marks in sight, the corner is found, and the middle of a hidden cell
    // lies as far beyond a way as the middle of the cell on its other side lies before it.
    std::map<int, Vec2> corners;
    for (const auto& cell : player.drawn(bearer, "cell")) {
        const auto numbers = numbersOf(cell.value);
        if (numbers.size() != 2) player.fail("a cell that names no board and number: " + cell.value);
        if (numbers[0] == number) corners[numbers[1]] = cell.pixel;
    }
    std::vector<std::tuple<int, int, Vec2>> middles;
    for (const auto& way : player.drawn(bearer, "way")) {
        const auto numbers = numbersOf(way.value);
        if (numbers.size() != 3) player.fail("a way that joins no two cells: " + way.value);
        if (numbers[0] != number) continue;
        middles.emplace_back(numbers[1], numbers[2], way.pixel);
        board.ways.emplace(std::min(numbers[1], numbers[2]), std::max(numbers[1], numbers[2]));
    }
    Vec2 corner{0};
    int seen = 0;
    for (const auto& [one, other, middle] : middles) {
        if (!corners.contains(one) || !corners.contains(other)) continue;
        corner += (corners[one] + corners[other]) * 0.5f - middle;
        ++seen;
    }
    if (seen == 0) player.fail("the board's cells are not in sight");
    corner = corner / static_cast<float>(seen);
    for (const auto& [cell, at] : corners) board.cells[cell] = at - corner;
    for (bool found = true; found;) {
        found = false;
        for (const auto& [one, other, middle] : middles) {
            if (board.cells.contains(one) == board.cells.contains(other)) continue;
            const int known = board.cells.contains(one) ? one : other;
            board.cells[known == one ? other : one] = middle * 2.0f - board.cells[known];
            found = true;
        }
    }
    for (const auto& [one, other, middle] : middles) {
        if (!board.cells.contains(one) || !board.cells.contains(other))
            player.fail("a way to a cell that is not there");
    }
    // A barrier that has opened has dissolved away.
    for (const auto& block : Parts::PathBlockList) {
        if (player.see(block).pose > 0.5f) continue;
        for (const auto& mark : player.drawn(block, "barrier")) {
            if (const int cell = board.cellAt(mark.pixel); cell >= 0) board.barriers[cell] = block;
        }
    }
    for (const auto& mark : player.drawn(Parts::mainCage, "charge")) {
        if (const int cell = board.cellAt(mark.pixel); cell >= 0) board.charge = cell;
    }
    for (const auto& mark : player.drawn(bearer, "exit")) {
        if (mark.number() != static_cast<float>(number)) continue;
        // The arrow stands beyond the end of its cell's row.
        int nearest = -1;
        for (const auto& [cell, at] : board.cells) {
            if (nearest < 0 || distance(at, mark.pixel) < distance(board.cells[nearest], mark.pixel)) nearest = cell;
        }
        board.exit = nearest;
        const Vec2 d = mark.pixel - board.cells[nearest];
        board.exitWay =
            std::abs(d.x) > std::abs(d.y) ? Vec2(d.x > 0 ? 1.0f : -1.0f, 0) : Vec2(0, d.y > 0 ? 1.0f : -1.0f);
    }
    for (const auto& mark : player.drawn(Parts::mainCage, "goal")) {
        if (const int cell = board.cellAt(mark.pixel); cell >= 0) board.goals[mark.value] = cell;
    }
    return board;
}

/// Where the piece stands, whether it is charged, where the blocker stands (-1 in the hand, -2 elsewhere) and which
/// barriers are still closed.
struct Spot {
    int cell = -1;
    bool charged = false;
    int blocker = -2;
    std::set<int> closed;

    bool operator==(const Spot&) const = default;
    bool operator<(const Spot& other) const {
        return std::tie(cell, charged, blocker, closed) <
               std::tie(other.cell, other.charged, other.blocker, other.closed);
    }
};

struct Move {
    enum class Kind { Row, Column, Slide, Open, Place } kind;
    int cell;
    Vec2 way{0};
};

/// The fewest moves from the spot to one that `done` accepts: steps along the ways, slides of Force along a column
/// until something stops the piece, the blocker set on a free cell, and barriers opened by a charged piece.
std::vector<Move> planOn(Player& player, const Board& board, const Spot& start,
                         const std::function<bool(const Spot&)>& done) {
    std::map<Spot, std::pair<Spot, Move>> cameFrom;
    std::deque<Spot> open{start};
    cameFrom.emplace(start, std::pair{start, Move{Move::Kind::Place, -1}});
    const auto enters = [&](const Spot& spot, int cell) {
        return cell >= 0 && cell != spot.blocker && !spot.closed.contains(cell);
    };
    const auto arrive = [&](Spot spot, int cell) {
        spot.cell = cell;
        if (cell == board.charge) spot.charged = true;
        return spot;
    };
    while (!open.empty()) {
        const Spot spot = open.front();
        open.pop_front();
        if (done(spot)) {
            std::vector<Move> plan;
            for (Spot at = spot; at != start;) {
                const auto& [before, move] = cameFrom.at(at);
                plan.push_back(move);
                at = before;
            }
            std::ranges::reverse(plan);
            return plan;
        }
        const auto reach = [&](const Spot& next, Move move) {
            if (cameFrom.emplace(next, std::pair{spot, move}).second) open.push_back(next);
        };
        for (const auto& [cell, at] : board.cells) {
            if (!board.joined(spot.cell, cell)) continue;
            const Vec2 way = board.wayFrom(spot.cell, cell);
            const bool along = way.y == 0;
            if (!along && board.columns.empty()) continue;
            const auto kind = along ? Move::Kind::Row : Move::Kind::Column;
            if (enters(spot, cell)) {
                reach(arrive(spot, cell), {kind, cell, way});
            } else if (spot.closed.contains(cell) && spot.charged) {
                Spot next = spot;
                next.closed.erase(cell);
                next.charged = false;
                reach(next, {Move::Kind::Open, cell, way});
            }
        }
        if (board.tilts) {
            for (const Vec2& way : {up, down}) {
                int at = spot.cell;
                for (int next = board.next(at, way); enters(spot, next); next = board.next(at, way)) at = next;
                if (at != spot.cell) reach(arrive(spot, at), {Move::Kind::Slide, at, way});
            }
        }
        if (board.takesBlocker && spot.blocker == -1) {
            for (const auto& [cell, at] : board.cells) {
                if (cell == spot.cell || spot.closed.contains(cell)) continue;
                Spot next = spot;
                next.blocker = cell;
                reach(next, {Move::Kind::Place, cell});
            }
        }
    }
    player.fail("no way over the board leads where it must");
}

/// The board as it stands: where the piece, the blocker and the barriers are, and whether the piece glows charged.
Spot spotOn(Player& player, const Board& board, bool holdsBlocker) {
    Spot spot;
    spot.cell = board.cellAt(player.see("playerSlide").pixel);
    if (spot.cell < 0) player.fail("the piece is not on the board");
    spot.charged = player.see("playerSlide").pose > 0.5f;
    if (holdsBlocker) {
        spot.blocker = -1;
    } else if (const auto blocker = player.see("playerSliderPickup"); blocker.shown) {
        if (const int cell = board.cellAt(blocker.pixel); cell >= 0) spot.blocker = cell;
    }
    for (const auto& [cell, block] : board.barriers) spot.closed.insert(cell);
    return spot;
}

/// Makes the moves. The last, with `leaves`, takes the piece onto a cell that sends the view elsewhere.
void follow(Player& player, Steering& maze, const Board& board, const std::vector<Move>& plan, bool leaves = false) {
    for (size_t k = 0; k < plan.size(); ++k) {
        const Move& move = plan[k];
        const bool last = k + 1 == plan.size();
        switch (move.kind) {
            case Move::Kind::Row:
            case Move::Kind::Column: {
                const bool row = move.kind == Move::Kind::Row;
                const std::string& rotator = row ? board.rows : board.columns;
                const std::string kind = row ? "rows" : board.columnKind;
                if (leaves && last) {
                    maze.cross(rotator, kind, move.way);
                } else {
                    maze.step(rotator, kind, move.way);
                }
                break;
            }
            case Move::Kind::Slide: maze.slide(move.way); break;
            case Move::Kind::Open:
                maze.push(move.way.y == 0 ? board.rows : board.columns, move.way.y == 0 ? "rows" : board.columnKind,
                          move.way);
                player.watch(board.barriers.at(move.cell));
                // The barrier gone and the piece, where it stood, without its glow.
                player.look("opened");
                break;
            case Move::Kind::Place: player.useItemAt("itemSlider", board.cells.at(move.cell)); break;
        }
        // The lightning cell charges the piece as it arrives, often before the step has settled: it is looked at
        // there, glowing, whether the glow came up during the step or is still to come.
        if (move.cell == board.charge && move.kind != Move::Kind::Place && move.kind != Move::Kind::Open) {
            if (player.see("playerSlide").pose < 0.5f) player.watch("playerSlide");
            player.look("charged");
        }
    }
}

/// Finds by trying which way the board's column rotator sends the piece, on the nearest cell from which the piece can
/// step along a column and back: a step into a barrier opens it and tells nothing.
void learnColumns(Player& player, Steering& maze, const Board& board) {
    if (board.columns.empty() || maze.knows(board.columnKind)) return;
    const auto free = [&](const Spot& at) {
        for (const auto& [cell, there] : board.cells) {
            if (board.joined(at.cell, cell) && board.wayFrom(at.cell, cell).x == 0 && cell != at.blocker &&
                !at.closed.contains(cell)) {
                return cell;
            }
        }
        return -1;
    };
    const Spot start = spotOn(player, board, false);
    follow(player, maze, board,
           planOn(player, board, start, [&](const Spot& at) { return at.closed == start.closed && free(at) >= 0; }));
    const Spot here = spotOn(player, board, false);
    const Vec2 way = board.wayFrom(here.cell, free(here));
    maze.step(board.columns, board.columnKind, way);
    maze.step(board.columns, board.columnKind, -way);
}

Board firstBoard{.rows = "RotatorsCtrl_6", .columns = "RotatorsCtrl_5", .columnKind = "columns"};
Board thirdBoard{.rows = "RotatorsCtrl_0", .tilts = true, .takesBlocker = true};
Board fifthBoard{.rows = "RotatorsCtrl_3", .columns = "RotatorsCtrl_2", .columnKind = "fifth columns"};

// Each gear slides along its groove to the golden outline that bears its numeral.
void placeGears(Player& player) {
    player.zoomTo("BoxClick2");
    player.waitForCamera();
    player.look("gears");
    std::vector<hx::play::Drawn> outlines;
    for (const auto& door : Parts::BoxOneSliderDoors_List) {
        for (const auto& each : player.drawnLeftToRight(door, "symbol")) outlines.push_back(each);
    }
    for (const auto& gear : Parts::GearsBoxOne_List) {
        const auto mark = player.drawn(gear, "symbol");
        if (mark.empty()) player.fail(std::string(gear) + " shows no numeral");
        const auto goal =
            std::ranges::find_if(outlines, [&](const hx::play::Drawn& each) { return each.value == mark[0].value; });
        if (goal == outlines.end()) player.fail("no outline bears the numeral " + mark[0].value);
        player.grab(gear);
        player.fingerGlide(goal->pixel, 0.6f);
        player.release();
        player.wait(0.3f);
    }
    player.watch("BoxOneSliderDoors_1");
    player.take("GearPickup");
}

// The gear goes on its place; both gears are pushed home along their grooves, and the handle turns them through.
void turnGears(Player& player) {
    player.zoomTo("BoxClick1");
    player.waitForCamera();
    player.useItem("itemGear", "GearPlaceArea");
    player.watch("GearPlace");
    player.watch("rotOne");
    player.look("gear-set");
    player.slide("GearPlace", 1);
    player.slide("Gear1", 1);
    player.look("pushed");
    // The handle turns the gears one way only: found by trying, and kept up until the box moves.
    for (const float way : {1.0f, -1.0f}) {
        const float before = player.see("Gear1").pose;
        player.grab("rotOne");
        player.circle("rotOne", way * 0.4f, 0.8f);
        const bool turns = player.see("Gear1").pose != before;
        if (turns) player.look("gears-turning");
        if (turns) player.circle("rotOne", way * 1.2f, 2);
        player.release();
        if (turns) break;
    }
    player.look("turned");
    player.watch("Box1");
    player.take("playerSliderPickup");
}

}  // namespace

HX_SOLUTION(Level26) {
    Steering maze(player);
    player.puzzle(0, [&] { placeGears(player); });
    player.puzzle(1, [&] { turnGears(player); });
    // The first board: along its ways to the cell of its arrow, where the view turns to the missing bridge.
    player.puzzle(2, [&] {
        player.zoomTo("BoxClick2");
        player.waitForCamera();
        player.look("first-board");
        const Board board = readBoard(player, firstBoard, 1, Parts::BoxSurface2);
        const Spot start = spotOn(player, board, false);
        follow(player, maze, board, planOn(player, board, start, [&](const Spot& at) { return at.cell == board.exit; }),
               true);
        player.look("spell");
    });
    // The bridge runs in one row from the first board's arrow to the third board.
    player.puzzle(3, [&] {
        player.castSpell("castSpell_1", hx::GestureType::Reveal);
        player.wait(2);
        player.look("bridge");
        maze.step("RotatorsCtrl_7", "rows", right, 2);
        maze.cross("RotatorsCtrl_7", "rows", right);
    });
    // The third board: the barrier before its arrow opens to a charged piece, which Force slides along the columns and
    // the blocker stops where the slide must end.
    player.puzzle(4, [&] {
        player.look("third-board");
        const Board board = readBoard(player, thirdBoard, 3, Parts::mainCage);
        if (!board.barriers.contains(board.exit)) player.fail("no barrier stands before the third board's arrow");
        follow(player, maze, board, planOn(player, board, spotOn(player, board, true), [&](const Spot& at) {
                   return !at.closed.contains(board.exit);
               }));
    });
    // Each barrier of the fifth board takes a charge, fetched from the third board's lightning cell.
    player.puzzle(5, [&] {
        const auto charged = [&] {
            const Board third = readBoard(player, thirdBoard, 3, Parts::mainCage);
            follow(player, maze, third, planOn(player, third, spotOn(player, third, false), [&](const Spot& at) {
                       return at.charged && at.cell == third.exit;
                   }));
            maze.cross(third.rows, "rows", third.exitWay);
            // The second bridge, in one row.
            maze.step("RotatorsCtrl_1", "rows", right, 2);
            maze.cross("RotatorsCtrl_1", "rows", right);
        };
        // To the cell of the goal, behind its barrier, and back to where the piece came onto the board.
        const auto fetch = [&](const std::string& goal) {
            player.look("fifth-board");
            const Board fifth = readBoard(player, fifthBoard, 5, Parts::mainCage);
            if (!fifth.goals.contains(goal)) player.fail("the fifth board shows no " + goal);
            const int entry = spotOn(player, fifth, false).cell;
            learnColumns(player, maze, fifth);
            const Spot start = spotOn(player, fifth, false);
            follow(player, maze, fifth,
                   planOn(player, fifth, start, [&](const Spot& at) { return at.cell == fifth.goals.at(goal); }), true);
            return std::pair{fifth, entry};
        };
        charged();
        const auto [fifth, entry] = fetch("gem");
        player.takeGem("gem3");
        player.zoomTo("BoxClick4");
        player.waitForCamera();
        // Back to the board's entry and off it, the way the piece came.
        const Board again = readBoard(player, fifthBoard, 5, Parts::mainCage);
        follow(player, maze, again,
               planOn(player, again, spotOn(player, again, false), [&](const Spot& at) { return at.cell == entry; }));
        maze.cross(again.rows, "rows", left);
        maze.step("RotatorsCtrl_1", "rows", left, 2);
        maze.cross("RotatorsCtrl_1", "rows", left);
        charged();
        fetch("key");
        player.watch("KeyDoors");
        player.take("Key");
    });
    player.zoomTo("gem1Zoom");
    player.takeGem("gem1");
    player.takeGem("gem2Zoom", "gem2", "GemDoors2", [&] { player.turnTo("GemDoors2", 0.6f); });
    player.readNote();
    player.openCage();
}
