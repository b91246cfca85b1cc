#include <set>

#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;

/// A board as it is drawn: its free cells, column and row, and the cell on which the mover stands.
struct Board {
    std::map<std::pair<int, int>, bool> free;  ///< true once walked
    std::pair<int, int> start;
};

Board readBoard(Player& player, int box) {
    Board board;
    std::vector<std::pair<Vec2, std::pair<int, int>>> places;
    std::set<std::pair<int, int>> seen;
    std::pair<int, int> corner{0, 0};
    for (const Drawn& cell : player.drawn(fmt::format("boxPuzzle{}", box), "cell")) {
        int x = 0, y = 0, wall = 0;
        if (std::sscanf(cell.value.c_str(), "%d %d %d", &x, &y, &wall) != 3) player.fail("a cell is not to be read");
        seen.insert({x, y});
        corner = {std::max(corner.first, x), std::max(corner.second, y)};
        if (wall) continue;
        board.free[{x, y}] = false;
        places.emplace_back(cell.pixel, std::pair{x, y});
    }
    if (places.empty()) player.fail("the board shows no free cell");
    // The mover hides the cell that it stands on, which is free.
    std::vector<std::pair<int, int>> hidden;
    for (int x = 0; x <= corner.first; ++x) {
        for (int y = 0; y <= corner.second; ++y) {
            if (!seen.contains({x, y})) hidden.emplace_back(x, y);
        }
    }
    if (hidden.size() == 1) {
        board.start = hidden.front();
        board.free[board.start] = false;
        return board;
    }
    const Vec2 mover = player.see(fmt::format("puzzle{}Mover", box)).pixel;
    board.start =
        std::ranges::min_element(places, {}, [&](const auto& place) { return distance(place.first, mover); })->second;
    return board;
}

/// A way from the start that enters every free cell once, as U, D, L and R.
bool walkFrom(Board& board, std::pair<int, int> at, size_t walked, std::string& way) {
    if (walked == board.free.size()) return true;
    for (const auto& [step, dx, dy] : {std::tuple{'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0}}) {
        const std::pair next{at.first + dx, at.second + dy};
        const auto cell = board.free.find(next);
        if (cell == board.free.end() || cell->second) continue;
        cell->second = true;
        way.push_back(step);
        if (walkFrom(board, next, walked + 1, way)) return true;
        way.pop_back();
        cell->second = false;
    }
    return false;
}

// Every tile is to be turned, each once: the mover walks the board in one stroke. The keys are told apart by where
// they stand round their middle.
void walkBoard(Player& player, int box) {
    Board board = readBoard(player, box);
    board.free[board.start] = true;
    std::string way;
    if (!walkFrom(board, board.start, 1, way)) player.fail("the board cannot be walked in one stroke");
    std::map<char, std::string> keys;
    std::vector<std::pair<Vec2, std::string>> all;
    for (int key = 1; key <= 4; ++key) {
        const std::string name = fmt::format("p{}Button_{}", box, key);
        all.emplace_back(player.see(name).pixel, name);
    }
    const auto by = [&](auto&& measure) { return std::ranges::min_element(all, {}, measure)->second; };
    keys['U'] = by([](const auto& key) { return -key.first.y; });  // the screen's y goes up
    keys['D'] = by([](const auto& key) { return key.first.y; });
    keys['L'] = by([](const auto& key) { return key.first.x; });
    keys['R'] = by([](const auto& key) { return -key.first.x; });
    for (const char step : way) {
        player.tap(keys[step]);
        player.waitUntil(
            "the key to go down", [&] { return player.see(keys[step]).pose > 0; }, 2);
        // A key takes no press until all four are up again.
        player.waitUntil("the keys to come up", [&] {
            return std::ranges::all_of(all, [&](const auto& key) { return player.see(key.second).pose <= 0; });
        });
        player.waitUntilStill(fmt::format("puzzle{}Mover", box));
    }
    player.look(fmt::format("board-{}-walked", box));
}

std::map<std::string, int> cutsOfDiamonds;

/// A box turns a while after its board is done, and may have turned by the time the player looks up.
void turned(Player& player, const char* box, float pose) {
    player.waitUntil("the box to turn", [&] { return std::abs(player.see(box).pose - pose) < 0.001f; });
    player.look(fmt::format("{}-turned", box));
}

void openFirstBox(Player& player) {
    player.zoomTo("puzzle1Zoom");
    player.look("board-1");
    walkBoard(player, 1);
    turned(player, "boxPuzzle1", 1);
}

// The button puts out the dial's bolts; the dial goes to the star beside it.
void takeStar(Player& player) {
    player.look("star-dial");
    player.tap("buttonStar");
    player.wait(1);
    const auto stars = player.drawn("boxPuzzle1", "stop");
    if (stars.empty()) player.fail("the dial has no mark");
    player.turnTo("starRotatorSolver", stars.front().number() / 8);
    player.watch("starDoor");
    player.take("pickupStar");
}

void openThirdBox(Player& player) {
    player.zoomTo("puzzle3Zoom");
    player.look("board-3");
    walkBoard(player, 3);
    turned(player, "boxPuzzle3", 1);
}

// The star goes into its place and is turned as the arrow shows; the door over the diamonds falls open.
void takeDiamonds(Player& player) {
    player.look("star-place");
    player.useItem("itemStar", "placedStarZoom");
    player.watch("placedStar");
    player.turnTo("rotatePlacedStar", 0.7f);
    player.watch("starPlaceDoor");
    player.look("diamonds");
    for (int diamond = 4; diamond <= 6; ++diamond) {
        const std::string pickup = fmt::format("gem{}Pickup", diamond);
        cutsOfDiamonds[fmt::format("itemGem{}", diamond)] =
            static_cast<int>(player.drawn(pickup, "cut").at(0).number());
        player.take(pickup);
    }
}

/// Each diamond fits the socket of its cut; lit, it burns the cover off the board above. The wheel that each board
/// shows, and its number.
std::map<int, int> burnBoards(Player& player) {
    std::map<int, int> code;
    for (int socket = 4; socket <= 6; ++socket) {
        player.zoomTo(fmt::format("diamond{}Zoom", socket));
        player.look(fmt::format("socket-{}", socket));
        const int cut = static_cast<int>(player.drawn(fmt::format("empDiamond{}", socket), "cut").at(0).number());
        const auto item = std::ranges::find_if(cutsOfDiamonds, [&](const auto& each) { return each.second == cut; });
        if (item == cutsOfDiamonds.end()) player.fail("no diamond has the socket's cut");
        player.useItem(item->first, fmt::format("placeDiamondZoom{}", socket));
        player.wait(1);
        player.castSpell(fmt::format("castSpell{}", socket), hx::GestureType::Fire);
        // The diamond glows up, and its ray burns the cover away.
        player.wait(4);
        player.look(fmt::format("board-{}-burned", socket));
        for (const Drawn& wheel :
             player.drawn(fmt::format("box{}Hint", std::array{"Four", "Five", "Six"}[socket - 4]), "wheel")) {
            int number = 0, digit = 0;
            if (std::sscanf(wheel.value.c_str(), "%d %d", &number, &digit) != 2)
                player.fail("a board is not to be read");
            code[number] = digit;
        }
    }
    if (code.size() != 3) player.fail("the boards do not show three wheels");
    return code;
}

// Each wheel, counted by its pips, rolls to its number.
void openLock(Player& player, const std::map<int, int>& code) {
    player.zoomTo("combLockZoom");
    player.look("lock");
    for (const auto& [wheel, digit] : code) player.roll(fmt::format("lockRot_{}", wheel), digit / 6.0f, {1, 0});
    player.look("lock-set");
    turned(player, "boxPuzzle2", 1);
}

void walkSecondBoard(Player& player) {
    player.zoomTo("puzzle2Zoom");
    player.look("board-2");
    walkBoard(player, 2);
    turned(player, "boxPuzzle2", 0);
}

// The ring is let go at each number of the plaque in turn.
void takeKey(Player& player) {
    player.watch("doorsKeyBox_1");
    player.look("key-ring");
    std::vector<std::pair<int, int>> order;
    for (const Drawn& stop : player.drawn("boxPuzzle2", "ringStop")) {
        int rank = 0, number = 0;
        if (std::sscanf(stop.value.c_str(), "%d %d", &rank, &number) != 2)
            player.fail("the ring's order is not to be read");
        order.emplace_back(rank, number);
    }
    std::ranges::sort(order);
    for (const auto& [rank, number] : order) {
        player.turnTo("rotatorKeyRing", number / 6.0f);
        player.wait(0.6f);
        player.look(fmt::format("ring-at-{}", number));
    }
    player.watch("keyDoor");
    player.take("Key");
}

// Gems 2 and 3 each lie behind a cover that a grip pulls the way its arrow shows.
void takeGems(Player& player) {
    for (const auto& [gem, grip, cover] : {std::tuple{2, "gem2Slider", "gem2Slider"}, {3, "gem3Lever", "gem3Door"}}) {
        player.zoomTo(fmt::format("gem{}Zoom", gem));
        player.look(fmt::format("gem{}", gem));
        player.slide(grip, 1);
        player.watch(cover);
        player.takeGem(fmt::format("gem{}", gem));
    }

    player.backOut();
    player.takeGem("gem1");
}

}  // namespace

HX_SOLUTION(Level5) {
    std::map<int, int> lockCode;
    player.puzzle(0, [&] { openFirstBox(player); });
    player.puzzle(1, [&] { takeStar(player); });
    player.puzzle(2, [&] { openThirdBox(player); });
    player.puzzle(3, [&] { takeDiamonds(player); });
    player.puzzle(4, [&] { lockCode = burnBoards(player); });
    player.puzzle(5, [&] { openLock(player, lockCode); });
    player.puzzle(6, [&] { walkSecondBoard(player); });
    player.puzzle(7, [&] { takeKey(player); });
    takeGems(player);
    player.readNote();
    player.openCage();
}
