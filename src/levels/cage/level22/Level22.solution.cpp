/*
 * Plays the twenty-second cage through Player, working out the moves from what the screen shows:
 * where parts stand, the marks drawn on them and their poses. The block at the end runs the
 * helpers in the order the cage needs: each X/O board uncovers the puzzle that follows it, and
 * both ice cubes must be in hand before the forge. A helper first reads its clues, then acts, and
 * waits for a pose before it reads or acts on the result. The board marks, the walk, the tile
 * order and the crosses are computed from those readings; a clue that does not read as expected
 * ends in player.fail.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LevelBase22Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase22Parts;
using Names = std::vector<std::string_view>;

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The cell of each part on a board of three by three, row by row from the top left, as the screen shows them.
std::vector<std::string_view> byCell(Player& player, std::span<const std::string_view> parts) {
    std::vector<Vec2> pixels;
    for (std::string_view part : parts) pixels.push_back(player.see(part).pixel);
    const std::vector<int> cells = player.cellsOnBoard(pixels);
    // The cells must be a permutation of the indices of parts: two parts on one cell would leave
    // another cell with an empty name. Of nine parts, one that stands bottom right has cell 8, so
    // its name goes to onCell[8].
    std::vector<std::string_view> onCell(parts.size());
    for (size_t k = 0; k < parts.size(); ++k) onCell[cells[k]] = parts[k];
    return onCell;
}

// The set drops repeats, so a cell whose mark is drawn twice is still tapped once.
std::set<int> numbersOf(const std::vector<Drawn>& marks) {
    std::set<int> numbers;
    for (const Drawn& mark : marks) numbers.insert(static_cast<int>(mark.number()));
    return numbers;
}

// Finds the button by the mark drawn on it, so nothing here depends on the order of the mode
// buttons.
std::string_view modeButton(Player& player, std::span<const std::string_view> buttons, std::string_view mode) {
    for (std::string_view button : buttons) {
        for (const Drawn& mark : player.drawn(button, "mode"))
            if (mark.value == mode) return button;
    }
    player.fail(fmt::format("no mode button shows the {}", mode));
}

/// An X/O board: with each mode's button down, its map shows the cells whose mark of that mode is to be on.
struct XOBoard {
    std::string_view zoom, box;
    std::span<const std::string_view> areas, modes;
    std::string_view crossMap, noughtMap;
};

// Lays the crosses, then the noughts, and returns once the box has turned, because the next puzzle
// is on the side that this brings round.
void setBoard(Player& player, const XOBoard& board, std::string_view look) {
    player.zoomTo(board.zoom);
    player.look(look);
    const auto cells = byCell(player, board.areas);
    for (const auto& [mode, map] : {std::pair{"cross", board.crossMap}, std::pair{"nought", board.noughtMap}}) {
        player.tap(modeButton(player, board.modes, mode));
        player.wait(0.6f);
        // Read after the mode button has gone down, since the map depends on it. Marks count from
        // 1 and cells from 0, so mark 9 taps cells.at(8).
        const std::set<int> wanted = numbersOf(player.drawn(map, mode));
        if (wanted.empty()) player.fail(fmt::format("the map of the {}s shows none", mode));
        for (int cell : wanted) player.tap(cells.at(cell - 1));
        player.wait(0.6f);
    }
    player.waitUntil("the box turns round", [&] { return player.see(board.box).pose > 0.99f; });
}

// The step board: the marker walks from its lit tile, one or two tiles a move, never onto a hole or a lit tile, and
// the last of its moves, one for each lamp above, goes from the arrow to the star. Every tile but the holes is lit
// on the way.
struct Tile {
    int x = 0, y = 0;
    // Gives std::map and std::set an order for their keys; which tile comes first has no meaning
    // on the board.
    bool operator<(const Tile& other) const { return std::tie(x, y) < std::tie(other.x, other.y); }
    bool operator==(const Tile&) const = default;
};

// One press of a length button and one of a side button. The side indexes both StepPlan::ways and
// Parts::buttonsSides_List, which therefore must keep the same order.
struct Move {
    size_t side;
    int length;
};

// The board as read from the screen, with tiles keyed by column and row. The corner is the arrow's
// tile and the finish the star's; moves includes the finishing move.
struct StepPlan {
    std::map<Tile, std::string_view> tiles;
    std::set<Tile> holes;
    Tile start, corner, finish;
    std::vector<Tile> ways;  ///< Of each side button.
    size_t moves = 0;
};

// Searches depth first and undoes what fails: lit and moves hold the walk so far, and on false
// both are as the caller passed them. On true, moves holds the whole walk. The search ends because
// each step needs a tile that is not yet lit.
bool planWalk(const StepPlan& plan, Tile at, std::set<Tile>& lit, std::vector<Move>& moves) {
    // One move is kept back for the star, so with eight lamps the walk must stand on the arrow
    // after seven. With 16 tiles and four holes, 11 must be lit by then, as 11 + 1 + 4 = 16. On
    // the layout in StepBoard.h, lengths 2, 1, 2, 1, 1, 1, 2 do it: ten steps and the start tile.
    if (moves.size() + 1 == plan.moves) {
        if (!(at == plan.corner) || lit.contains(plan.finish) ||
            lit.size() + 1 + plan.holes.size() != plan.tiles.size())
            return false;
        // The finishing move is one tile long, so the side is the one whose way leads straight
        // from the arrow to the star.
        for (size_t side = 0; side < plan.ways.size(); ++side) {
            const Tile way = plan.ways[side];
            if (Tile{at.x + way.x, at.y + way.y} == plan.finish) {
                moves.push_back({side, 1});
                return true;
            }
        }
        return false;
    }
    for (size_t side = 0; side < plan.ways.size(); ++side) {
        for (int length : {1, 2}) {
            std::vector<Tile> passed;
            Tile step = at;
            bool free = true;
            // Tests each tile on the way, not just the last, as the board does. The star is barred
            // here because it may be reached by the finishing move alone.
            for (int k = 0; k < length && free; ++k) {
                step = {step.x + plan.ways[side].x, step.y + plan.ways[side].y};
                free = plan.tiles.contains(step) && !plan.holes.contains(step) && !lit.contains(step) &&
                       !(step == plan.finish);
                passed.push_back(step);
            }
            if (!free) continue;
            // Lit only after the whole move has proved free. None of these tiles was lit before,
            // so erasing them all after a dead end restores the set exactly.
            for (Tile tile : passed) lit.insert(tile);
            moves.push_back({side, length});
            if (planWalk(plan, step, lit, moves)) return true;
            moves.pop_back();
            for (Tile tile : passed) lit.erase(tile);
        }
    }
    return false;
}

// Turns pixels into columns and rows, then gathers the clues by tile number. The lamps must
// already be lit when this runs, since their count becomes the number of moves.
StepPlan readStepBoard(Player& player) {
    StepPlan plan;
    // The tiles stand in columns and rows on the screen.
    std::vector<float> xs, ys;
    for (std::string_view tile : Parts::boardLastX_List) {
        xs.push_back(player.see(tile).pixel.x);
        ys.push_back(player.see(tile).pixel.y);
    }
    // Of four columns (or rows), the one in which a tile stands: near ones are the same, a third of the way apart.
    const auto rank = [](const std::vector<float>& all, float value) {
        // With columns at 100, 200, 300 and 400, near is 300 / 3 * 0.4 = 40. A tile at 305 has the
        // columns below 265 to its left, which are two, so its rank is 2.
        const auto [low, high] = std::ranges::minmax(all);
        const float near = (high - low) / 3 * 0.4f;
        std::vector<float> distinct;
        for (float each : all)
            if (std::ranges::none_of(distinct, [&](float known) { return std::abs(known - each) < near; }))
                distinct.push_back(each);
        return static_cast<int>(std::ranges::count_if(distinct, [&](float known) { return known < value - near; }));
    };
    std::map<int, Tile> byNumber;
    for (size_t k = 0; k < Parts::boardLastX_List.size(); ++k) {
        const Tile tile{rank(xs, xs[k]), rank(ys, ys[k])};
        plan.tiles[tile] = Parts::boardLastX_List[k];
        byNumber[static_cast<int>(k) + 1] = tile;
        // Before the first move the start tile is the one that is lit.
        if (player.see(Parts::boardLastX_List[k]).pose > 0.5f) plan.start = tile;
    }
    const auto marked = [&](std::string_view kind) {
        // Marks may be drawn on the halves or on the board itself. The set merges a mark found on
        // more than one of them, so the test for one star and one arrow still holds.
        std::set<int> numbers;
        for (std::string_view half : Parts::boardLastList)
            for (const Drawn& mark : player.drawn(half, kind)) numbers.insert(static_cast<int>(mark.number()));
        for (const Drawn& mark : player.drawn("boardLast", kind)) numbers.insert(static_cast<int>(mark.number()));
        return numbers;
    };
    for (int hole : marked("hole")) plan.holes.insert(byNumber.at(hole));
    const auto finish = marked("finish");
    const auto corner = marked("corner");
    if (finish.size() != 1 || corner.size() != 1) player.fail("the board does not show one star and one arrow");
    plan.finish = byNumber.at(*finish.begin());
    plan.corner = byNumber.at(*corner.begin());
    for (std::string_view button : Parts::buttonsSides_List) {
        const auto arrows = player.drawn(button, "way");
        if (arrows.size() != 1) player.fail(fmt::format("{} shows no arrow", button));
        // The angle is in degrees: 0 steps up the rows, 90 up the columns, 180 and 270 back again.
        // Rounding is needed because a float sine just short of 1 would be cut to 0 by the cast.
        const float way = arrows.front().number() * std::numbers::pi_v<float> / 180;
        plan.ways.push_back({static_cast<int>(std::round(std::sin(way))), static_cast<int>(std::round(std::cos(way)))});
    }
    for (std::string_view lamp : Parts::counterGlow_List)
        if (player.see(lamp).pose > 0.5f) ++plan.moves;
    return plan;
}

void walkStepBoard(Player& player) {
    player.waitUntil("the box has turned round", [&] { return player.see("p3Box").pose > 0.99f; });
    player.waitUntil("the lamps count the moves",
                     [&] { return player.see(Parts::counterGlow_List.back()).pose > 0.9f; });
    player.look("step-board");
    const StepPlan plan = readStepBoard(player);
    // The start counts as lit from the outset, so the walk cannot cross it again.
    std::set<Tile> lit{plan.start};
    std::vector<Move> moves;
    if (!planWalk(plan, plan.start, lit, moves)) player.fail("no walk lights the board");
    std::map<int, std::string_view> lengthButtons;
    for (std::string_view button : Parts::buttonNumbSelect_List) {
        for (const Drawn& pips : player.drawn(button, "pips")) lengthButtons[static_cast<int>(pips.number())] = button;
    }
    Tile at = plan.start;
    for (const Move& move : moves) {
        // The length goes first: StepPanel moves by the length button that is down when the side
        // button arrives, then sends both back. The length must therefore be picked anew for each
        // move, even when it stays the same.
        player.tap(lengthButtons.at(move.length));
        player.wait(0.4f);
        if (&move == &moves.front()) player.look("step-board-length");
        player.tap(Parts::buttonsSides_List[move.side]);
        at = {at.x + plan.ways[move.side].x * move.length, at.y + plan.ways[move.side].y * move.length};
        const std::string_view tile = plan.tiles.at(at);
        // Waits on the tile where the move ends. The pause after it gives the buttons time to come
        // back up, since a side button is taken only from its start.
        player.waitUntil("the marker's tile lights", [&] { return player.see(tile).pose > 0.9f; });
        player.wait(0.3f);
        if (&move == &moves.front()) player.look("step-board-moved");
    }
    player.waitUntil("the board opens", [&] { return player.see("boardLast").pose > 0.6f; });
    player.take("icePickup2");
    player.look("ice-taken");
}

// The numbered tiles go where the plaque beside them shows their numbers.
void orderTiles(Player& player) {
    player.zoomTo("p2Zoom");
    player.waitUntil("the box has turned round", [&] { return player.see("boxP2").pose > 0.99f; });
    player.wait(0.5f);
    player.look("numbered-tiles");
    const auto plaque = player.drawnLeftToRight("boxP2", "symbol");
    std::vector<Vec2> pixels;
    for (const Drawn& number : plaque) pixels.push_back(number.pixel);
    if (plaque.size() != 9) player.fail("the plaque does not show nine numbers");
    const std::vector<int> cells = player.cellsOnBoard(pixels);
    std::map<int, std::string> wantedOn;
    // Maps a cell to the number, kept as text, that the plaque wants there.
    for (size_t k = 0; k < plaque.size(); ++k) wantedOn[cells[k]] = plaque[k].value;
    const auto places = byCell(player, Parts::empSwappers_List);
    // Measured anew on each call, because the pieces change places with every swap.
    const auto pieceOn = [&](size_t cell) {
        std::string_view nearest;
        float best = 1e9f;
        for (std::string_view piece : Parts::swappersClick_List) {
            const float d = distance(player.see(piece).pixel, player.see(places[cell]).pixel);
            if (d < best) best = d, nearest = piece;
        }
        return nearest;
    };
    const auto numberOf = [&](std::string_view piece) {
        const auto numbers = player.drawn(piece, "symbol");
        if (numbers.size() != 1) player.fail(fmt::format("{} shows no number", piece));
        return numbers.front().value;
    };
    // Sets one cell at a time and leaves the settled ones alone, as the wanted piece then lies on
    // a later cell. With 3, 1, 2 to become 1, 2, 3, the first swap gives 1, 3, 2 and the second 1,
    // 2, 3. The last cell is right once the others are.
    for (size_t cell = 0; cell + 1 < places.size(); ++cell) {
        const std::string_view here = pieceOn(cell);
        if (numberOf(here) == wantedOn.at(static_cast<int>(cell))) continue;
        std::string_view wanted;
        for (std::string_view piece : Parts::swappersClick_List)
            if (numberOf(piece) == wantedOn.at(static_cast<int>(cell))) wanted = piece;
        player.swap(here, wanted);
        // Both pieces must be at rest before pieceOn measures distances again, or a piece in
        // flight could be taken for the nearest.
        player.waitUntilStill(here);
        player.waitUntilStill(wanted);
    }
}

// The dial, turned past half way, lifts the cube out of its well.
void openDial(Player& player) {
    player.waitUntil("the dial shows", [&] { return player.see("unHide3").shown; });
    player.look("dial");
    player.turnTo("unHide3", 0.7f);
    player.waitUntil("the cube has risen", [&] { return player.see("unhide2").pose > 0.95f; });
    player.take("icePickup1");
}

// Noughts and crosses against a player who puts its noughts anywhere: win where a line can be closed, block where
// the noughts can close one, else the middle, a corner, a side.
using Board = std::array<char, 9>;
constexpr std::array<std::array<int, 3>, 8> lines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

// The cell that would complete a line for the mark. With X on 0 and 1 the answer is 2 if that is
// empty; if O holds 2, empty stays -1 and the search goes on to the next line.
std::optional<int> closing(const Board& board, char mark) {
    for (const auto& line : lines) {
        int mine = 0, empty = -1;
        for (int cell : line) {
            if (board[cell] == mark) ++mine;
            if (board[cell] == ' ') empty = cell;
        }
        if (mine == 2 && empty >= 0) return empty;
    }
    return std::nullopt;
}

bool hasLine(const Board& board, char mark) {
    return std::ranges::any_of(lines, [&](const auto& line) {
        return std::ranges::all_of(line, [&](int cell) { return board[cell] == mark; });
    });
}

// Winning comes before blocking: with X on 0 and 1 and O on 3 and 4, the answer is 2, which ends
// the game, and not 5. A full board gives -1, so the caller checks for the end of the game first.
int choose(const Board& board) {
    if (auto win = closing(board, 'X')) return *win;
    if (auto block = closing(board, 'O')) return *block;
    for (int cell : {4, 0, 2, 6, 8, 1, 3, 5, 7})
        if (board[cell] == ' ') return cell;
    return -1;
}

// Plays game after game until the doors begin to open. The board is read from the screen on each
// pass, so no state is carried over and a draw or a loss just leads to another game.
void playFurnaceGame(Player& player) {
    player.zoomTo("furnaceZoom");
    player.look("furnace-game");
    const auto areas = byCell(player, Parts::ticTacClick_List);
    // A mark shows only once it is placed, on the tile that it stands nearest to.
    const auto cellOf = [&](Vec2 at) {
        size_t nearest = 0;
        for (size_t cell = 1; cell < areas.size(); ++cell)
            if (distance(player.see(areas[cell]).pixel, at) < distance(player.see(areas[nearest]).pixel, at))
                nearest = cell;
        return nearest;
    };
    // A mark between these poses is still appearing or leaving. Counting then would miss it, as
    // read() takes a mark only above 0.95, and the turn would be misjudged.
    const auto moving = [&] {
        for (const auto* marks : {&Parts::ticTacX_List, &Parts::ticTacO_List})
            for (std::string_view mark : *marks) {
                const auto seen = player.see(mark);
                if (seen.shown && seen.pose > 0.02f && seen.pose < 0.95f) return true;
            }
        return false;
    };
    const auto read = [&] {
        Board board;
        board.fill(' ');
        for (const auto& [marks, symbol] : {std::pair{&Parts::ticTacX_List, 'X'}, std::pair{&Parts::ticTacO_List, 'O'}})
            for (std::string_view mark : *marks) {
                const auto seen = player.see(mark);
                if (seen.shown && seen.pose > 0.95f) board[cellOf(seen.pixel)] = symbol;
            }
        return board;
    };
    const auto opened = [&] { return player.see("keyDoor_1").pose > 0.05f; };
    // The limit counts passes, including those that only wait, and not games. It keeps a game that
    // never opens the doors from looping for good.
    for (int turns = 0; turns < 200 && !opened(); ++turns) {
        player.waitUntil("the marks come to rest", [&] { return !moving(); });
        const Board board = read();
        const int crossCount = static_cast<int>(std::ranges::count(board, 'X'));
        const int noughtCount = static_cast<int>(std::ranges::count(board, 'O'));
        const bool over = hasLine(board, 'X') || hasLine(board, 'O') || crossCount + noughtCount == 9;
        if (over) {
            // The finished board stays up for a while, so this waits for nine empty cells before a
            // new cross is chosen. After the deciding win the doors may open instead, hence the
            // second way out.
            player.waitUntil("the board is cleared, or the doors open",
                             [&] { return opened() || std::ranges::count(read(), ' ') == 9; });
            continue;
        }
        // More crosses than noughts, as three against two, means that the opponent has yet to
        // answer. Equal counts mean that the cross is to play.
        if (crossCount > noughtCount) {
            player.wait(0.1f);
            continue;
        }
        const int cell = choose(board);
        player.tap(areas[cell]);
        // Without this wait the next pass could read the board before the cross shows, and tap
        // again.
        player.waitUntil("the cross lands", [&] { return read()[cell] == 'X'; });
    }
    player.waitUntil("the doors open on the forge", [&] { return player.see("keyDoor_1").pose > 0.99f; });
}

// Each cube laid on the forge and melted with Fire, as the sign shows, raises the water a stop.
void meltCubes(Player& player) {
    float level = 0;
    for (std::string_view cube : Parts::itemIceList) {
        player.zoomTo("furnaceZoom");
        player.useItem(cube, "cubePlaceCastZoom");
        player.waitUntil("the cube lies on the forge", [&] { return player.see("ice1Placed").shown; });
        player.look("forge");
        player.castSpell("cubePlaceCastZoom", hx::GestureType::Fire);
        // Measured from the last stop, so the height reached with an earlier cube does not pass
        // for a new rise.
        player.waitUntil("the water rises", [&] { return player.see("water").pose > level + 0.1f; });
        // The level is stored only once the water rests. A value read on the way up would let the
        // remainder of this rise satisfy the wait for the next cube.
        player.waitUntilStill("water");
        level = player.see("water").pose;
        player.look("water");
    }
    player.waitUntil("the water is full", [&] { return player.see("water").pose > 0.99f; });
}

void takeGems(Player& player) {
    player.takeGem("gem1");
    // The door is slid to 0.6, above the limit of 0.4 that Level22.h gives the lock of this gem.
    player.takeGem("gem2Zoom", "gem2", "doorGem2", [&] { player.slide("doorGem2", 0.6f); });
    player.zoomTo("gem3Zoom");
    player.look("drum");
    // The drum is rolled before the gem is taken, as gem3Box is the control of this gem's lock.
    player.roll("gem3Box", 0.5f, {0, 1});
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level22) {
    // Both maps of this board are the same part; the kind of mark asked for tells crosses from
    // noughts. The second board has a separate map for each.
    const XOBoard first{.zoom = "p2Zoom",
                        .box = "boxP2",
                        .areas = Parts::placeXO_List,
                        .modes = Parts::buttonsSelect1_List,
                        .crossMap = "boardBottom",
                        .noughtMap = "boardBottom"};
    const XOBoard second{.zoom = "p3Zoom",
                         .box = "p3Box",
                         .areas = Parts::p2Click_List,
                         .modes = Parts::selectButtons2_List,
                         .crossMap = "squareHint",
                         .noughtMap = "triHint"};
    // The second board comes first and leads to the second cube, the first board to the first
    // cube. These two branches do not depend on each other, but the forge needs both cubes and the
    // doors that the furnace game opens.
    player.puzzle(0, [&] { setBoard(player, second, "second-board"); });
    player.puzzle(1, [&] { walkStepBoard(player); });
    player.puzzle(2, [&] { setBoard(player, first, "first-board"); });
    player.puzzle(3, [&] {
        orderTiles(player);
        openDial(player);
    });
    player.puzzle(4, [&] { playFurnaceGame(player); });
    player.puzzle(5, [&] { meltCubes(player); });
    // The key comes after the forge, because it is the full water that frees it.
    player.zoomTo("keyZoom");
    player.take("Key");
    takeGems(player);
    player.readNote();
    // The flask on the hidden door is drawn from its corner 1 round and back to it.
    player.takeSecretIngredient("frogTearsPickup", "hiddenDoor", true);
    player.openCage();
}
