#include <map>
#include <set>
#include <utility>

#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;

bool isNumeral(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, ::isdigit);
}

bool isLetter(const std::string& text) {
    return text.size() == 1 && std::isupper(static_cast<unsigned char>(text[0]));
}

bool isShape(const std::string& text) {
    return !isNumeral(text) && !isLetter(text);
}

// The knob beside the drums turns the hint drum from face to face: one shows shapes, one letters, one a board with
// numbered pieces in its bottom row. Turns it to the face whose every mark is of the kind wanted, and reads it from
// the left.
std::vector<std::string> readHint(Player& player, const std::function<bool(const std::string&)>& isOfKind) {
    player.zoomTo("numbersZoom");
    const int first = static_cast<int>(std::lround(player.see("rotHint").pose * 3)) % 3;
    for (int turn = 0; turn < 3; ++turn) {
        const int stop = (first + turn) % 3;
        if (turn > 0) player.turnTo("rotHint", stop / 3.0f);
        player.waitUntilStill("hintRotator");
        player.look(fmt::format("hint-{}", stop));
        std::vector<std::string> seen;
        for (const Drawn& each : player.drawnLeftToRight("hintRotator", "symbol")) seen.push_back(each.value);
        if (!seen.empty() && std::ranges::all_of(seen, isOfKind)) return seen;
    }
    player.fail("no face of the hint drum shows what is wanted");
}

/// The parts of a family, from the left of the screen.
std::vector<std::string> leftToRight(Player& player, std::string_view family, int count) {
    std::vector<std::string> parts;
    for (int k = 1; k <= count; ++k) parts.push_back(fmt::format("{}{}", family, k));
    std::ranges::sort(parts, {}, [&](const std::string& part) { return player.see(part).pixel.x; });
    return parts;
}

// Each drum is rolled a face at a time until the shape that faces the player is the one of the hint.
void openDoorE(Player& player) {
    const auto shapes = readHint(player, isShape);
    player.look("drums");
    const auto drums = leftToRight(player, "rotatorsLetters_", 4);
    if (shapes.size() != drums.size()) player.fail("the hint does not show a shape for each drum");
    // Once the drums are right, the view goes to the door that they open, which opens a moment later.
    const auto opens = [&] {
        const Vec2 was = player.see("doorE").pixel;
        player.waitForCamera();
        // The view has come to the door, which bears the drums, before it swings open.
        if (distance(was, player.see("doorE").pixel) > 50) player.look("doorE");
        player.wait(0.7f);
        return player.see("doorE").pose > 0;
    };
    for (size_t k = 0; k < drums.size(); ++k) {
        for (int face = 0;; ++face) {
            auto shown = player.drawn(drums[k], "symbol");
            if (shown.empty()) player.fail("a drum shows no shape");
            if (std::ranges::min(shown, {}, &Drawn::distance).value == shapes[k]) break;
            if (face == 6) player.fail(fmt::format("no face of {} shows {}", drums[k], shapes[k]));
            const int stop = static_cast<int>(std::lround(player.see(drums[k]).pose * 6));
            player.roll(drums[k], static_cast<float>((stop + 1) % 6) / 6, {1, 0});
            // Once the last drum is right, the four stand as the card shows them as the view leaves for the door.
            if (k + 1 == drums.size()) player.look(fmt::format("drum-{}", k + 1));
            if (k + 1 == drums.size() && opens()) break;
        }
        if (k + 1 < drums.size()) player.look(fmt::format("drum-{}", k + 1));
    }
    player.watch("doorE");
    player.take("pickupE");
    // The first gem lies free beside the door, in sight from here: it is taken while it is.
    player.look("gem1");
    player.takeGem("gem1");
}

/// A cell of a board of four columns, counted row by row from the top left.
using Cell = std::pair<int, int>;

/// Where a piece lies on a grid whose cells the given corners bound, from its place on the screen.
Cell cellOf(Vec2 pixel, Vec2 topLeft, Vec2 step) {
    return {static_cast<int>(std::lround((topLeft.y - pixel.y) / step.y)),
            static_cast<int>(std::lround((pixel.x - topLeft.x) / step.x))};
}

// The maze's walls part pairs of cells, numbered row by row; the snake is led round them to the star, a button for
// each step, as the arrows on the buttons point.
void leadSnake(Player& player) {
    player.zoomTo("snakesZoom");
    player.look("maze");
    std::set<std::pair<int, int>> walls;
    for (const Drawn& wall : player.drawn("snakeBox2", "wall")) {
        int a = 0, b = 0;
        if (std::sscanf(wall.value.c_str(), "%d %d", &a, &b) != 2) player.fail("a wall is not to be read");
        walls.insert({std::min(a, b), std::max(a, b)});
    }
    const auto studs = player.drawn("snakeBox2", "stud");
    if (studs.size() < 4) player.fail("the maze's cells are not to be seen");
    Vec2 low = studs.front().pixel, high = low;
    for (const Drawn& stud : studs) {
        low = glm::min(low, stud.pixel);
        high = glm::max(high, stud.pixel);
    }
    const Vec2 step = (high - low) / 3.0f;
    const Vec2 topLeft{low.x, high.y};
    const auto cellNumber = [&](Vec2 pixel) {
        const auto [row, column] = cellOf(pixel, topLeft, step);
        return row * 4 + column;
    };
    const auto stars = player.drawn("snakeBox2", "star");
    if (stars.empty()) player.fail("the maze has no star");
    const int goal = cellNumber(stars.front().pixel);
    int at = cellNumber(player.see("snakeMover").pixel);

    // The button of each way, as its arrow points.
    const std::map<std::string, int> ways{{"\uf062", -4}, {"\uf061", 1}, {"\uf063", 4}, {"\uf060", -1}};
    std::map<int, std::string> buttonOf;
    for (int k = 1; k <= 4; ++k) {
        const std::string button = fmt::format("snakeButton_{}", k);
        for (const Drawn& arrow : player.drawn(button, "symbol")) {
            if (ways.contains(arrow.value)) buttonOf[ways.at(arrow.value)] = button;
        }
    }
    if (buttonOf.size() != 4) player.fail("the buttons do not point four ways");

    std::map<int, int> cameFrom{{at, at}};
    std::vector<int> open{at};
    for (size_t next = 0; next < open.size(); ++next) {
        const int cell = open[next];
        for (const int way : {-4, 1, 4, -1}) {
            const int to = cell + way;
            if (to < 0 || to > 15 || ((way == 1 || way == -1) && to / 4 != cell / 4)) continue;
            if (walls.contains({std::min(cell, to), std::max(cell, to)}) || cameFrom.contains(to)) continue;
            cameFrom[to] = cell;
            open.push_back(to);
        }
    }
    if (!cameFrom.contains(goal)) player.fail("no way leads to the star");
    std::vector<int> path;
    for (int cell = goal; cell != at; cell = cameFrom[cell]) path.push_back(cell);
    std::ranges::reverse(path);
    for (const int cell : path) {
        player.tap(buttonOf[cell - at]);
        // The marker seen on its way onto the star, before the maze turns over.
        if (cell == goal) player.look("maze-home");
        player.waitUntilStill("snakeMover");
        if (cellNumber(player.see("snakeMover").pixel) != cell && cell != goal) player.fail("the snake did not move");
        at = cell;
    }
    player.watch("snakeBox");
}

void burnWood(Player& player) {
    player.zoomTo("snakesZoom");
    player.look("wood");
    player.castSpell("castFire1Zoom", hx::GestureType::Fire);
    player.take("letterF");
}

// The slider runs to the turntable; the turntable is turned until it leads on; the two boards whose grooves do not
// meet are swapped, and the slider runs on to the star.
void solveLabyrinth(Player& player) {
    player.zoomTo("labZoom");
    player.look("labyrinth");
    player.lead("sliderLab", {"empLab_2", "empLab_3"});
    player.swap("swapperClick_1", "swapperClick_2");
    player.waitUntilStill("swapperClick_1");
    player.waitUntilStill("swapperClick_2");
    player.look("boards");
    // The turntable's groove points up at its first stop and turns clockwise with it; at each stop the slider is
    // pulled the way that the groove points, until it follows.
    for (int stop = 1;; ++stop) {
        if (stop == 4) player.fail("no stop of the turntable leads on");
        player.turnTo("labRotator", stop / 4.0f);
        player.waitUntilStill("labRotator");
        const Vec2 from = player.see("sliderLab").pixel;
        const float angle = glm::radians(90.0f * static_cast<float>(stop));
        player.grab("sliderLab");
        player.fingerGlide(player.fingerPosition() + Vec2(std::sin(angle), std::cos(angle)) * 120.0f, 0.5f);
        const bool follows = distance(player.see("sliderLab").pixel, from) > 15;
        player.release();
        player.waitUntilStill("sliderLab");
        if (follows) break;
    }
    player.lead("sliderLab", {"empLab_4"});
    player.lead("sliderLab", {"empLab_5", "empLab_6", "empLab_7", "empLab_8", "empLab_9"});
    player.look("ball-home");
    player.watch("boxLab");
}

/// The crane of the letter device, as the player comes to know it.
struct Crane {
    Vec2 topLeft{0}, step{0};
    std::map<std::string, Cell> ways;  // the arm of the joystick for each step of the carriage

    Cell carriage(Player& player) const { return cellOf(player.see("letterTaker").pixel, topLeft, step); }
};

// The carriage eases into its cell, ever more slowly, and so does what it carries.
void settle(Player& player, const std::string& part) {
    Vec2 last = player.see(part).pixel;
    player.waitUntil(fmt::format("{} to come to rest", part), [&] {
        const Vec2 now = player.see(part).pixel;
        return distance(std::exchange(last, now), now) < 0.05f;
    });
}

void waitForCarriage(Player& player) {
    settle(player, "letterTaker");
    player.wait(0.3f);
}

Cell push(Player& player, const Crane& crane, const std::string& arm) {
    player.lead("joystick1", {arm});
    waitForCarriage(player);
    return crane.carriage(player);
}

// Each arm is tried, from where the carriage can go that way, to see which way it sends the carriage.
void learnJoystick(Player& player, Crane& crane) {
    const std::vector<std::string> arms{"empJoystick_01", "empJoystick_02", "empJoystick_04", "empJoystick_05"};
    for (int round = 0; round < 4 && crane.ways.size() < arms.size(); ++round) {
        for (const std::string& arm : arms) {
            if (crane.ways.contains(arm)) continue;
            const Cell before = crane.carriage(player);
            const Cell after = push(player, crane, arm);
            if (after != before) crane.ways[arm] = {after.first - before.first, after.second - before.second};
        }
    }
    if (crane.ways.size() != arms.size()) player.fail("the joystick does not drive the carriage four ways");
}

void moveCarriage(Player& player, const Crane& crane, Cell to) {
    for (int steps = 0; crane.carriage(player) != to; ++steps) {
        if (steps > 12) player.fail("the carriage does not reach its cell");
        const Cell at = crane.carriage(player);
        const Cell want{(to.first > at.first) - (to.first < at.first),
                        (to.second > at.second) - (to.second < at.second)};
        for (const auto& [arm, way] : crane.ways) {
            if ((want.first && way.first == want.first) || (!want.first && want.second && way.second == want.second)) {
                push(player, crane, arm);
                break;
            }
        }
    }
}

// The crane takes each piece that the hint shows in the bottom row to its place there, from the left.
void moveLetterPieces(Player& player) {
    std::vector<int> bottomRow;
    for (const std::string& each : readHint(player, isNumeral)) bottomRow.push_back(std::stoi(each));
    player.zoomTo("labZoom");
    player.look("crane");
    std::map<int, std::string> pieceOf;
    Vec2 low{1e9f}, high{-1e9f};
    for (int k = 1; k <= 8; ++k) {
        const std::string piece = fmt::format("lettersDevice_{}", k);
        const auto numbers = player.drawn(piece, "symbol");
        if (numbers.empty()) player.fail("a piece bears no number");
        pieceOf[static_cast<int>(numbers.front().number())] = piece;
        low = glm::min(low, player.see(piece).pixel);
        high = glm::max(high, player.see(piece).pixel);
    }
    // The pieces fill the two top rows of four.
    Crane crane{.topLeft = {low.x, high.y}, .step = {(high.x - low.x) / 3, high.y - low.y}};
    learnJoystick(player, crane);
    for (size_t column = 0; column < bottomRow.size(); ++column) {
        if (!pieceOf.contains(bottomRow[column])) player.fail("the hint shows a piece that is not there");
        const std::string piece = pieceOf[bottomRow[column]];
        moveCarriage(player, crane, cellOf(player.see(piece).pixel, crane.topLeft, crane.step));
        player.tap("buttonTake");
        settle(player, piece);
        moveCarriage(player, crane, {2, static_cast<int>(column)});
        player.tap("buttonTake");
        settle(player, piece);
    }
    player.look("row-filled");
    player.watch("boxLab");
    player.watch("lDoor_1");
    player.take("letterL");
}

// The A is taken out of the first slot, and the letters are set in the word's order, from the left.
void spellWord(Player& player) {
    const auto spelled = readHint(player, isLetter);
    player.zoomTo("endLettersZoom");
    player.look("word-board");
    if (player.see("letterAPlaced").shown) player.tap("letterEndPlace_1");
    for (size_t slot = 0; slot < spelled.size(); ++slot)
        player.useItem("item" + spelled[slot], fmt::format("letterEndPlace_{}", slot + 1));
    player.look("word");
    player.watch("letterPlacer");
    player.take("keyBoxPickup");
}

void placeCasket(Player& player) {
    player.zoomTo("keyBoxZooom");
    player.useItem("itemKeyBox", "placeKeyBoxZoom");
    player.watch("keyBoxBack");
    player.look("casket");
    player.castSpell("castFire2Zoom", hx::GestureType::Fire);
}

// The first gem, beside the door of the E, is taken with the E; the second lies behind a flap that is pulled down, the
// third behind a shutter that its knob draws up.
void takeGems(Player& player) {
    const std::array<std::pair<const char*, std::function<void()>>, 2> hidingPlaces{{
        {"gem2Zoom",
         [&] {
             player.roll("gem2Door", 1, {0, -1});
             player.watch("gem2Door");
         }},
        {"gem3Zoom",
         [&] {
             player.turnTo("gem3Rotator", 0.45f);
             player.look("gem3-turned");
             player.watch("gem3Rotator");
         }},
    }};
    for (size_t gem = 0; gem < hidingPlaces.size(); ++gem) {
        const auto& [view, open] = hidingPlaces[gem];
        player.zoomTo(view);
        player.look(fmt::format("gem{}", gem + 2));
        open();
        player.takeGem(fmt::format("gem{}", gem + 2));
    }
}

}  // namespace

HX_SOLUTION(Level15) {
    player.puzzle(0, [&] { openDoorE(player); });
    player.puzzle(1, [&] { leadSnake(player); });
    player.puzzle(2, [&] { burnWood(player); });
    player.puzzle(3, [&] { solveLabyrinth(player); });
    player.puzzle(4, [&] { moveLetterPieces(player); });
    player.puzzle(5, [&] { spellWord(player); });
    player.puzzle(6, [&] { placeCasket(player); });
    player.puzzle(7, [&] {
        player.zoomTo("keyBoxZooom");
        player.take("Key");
    });
    takeGems(player);
    player.readNote();
    player.openCage();
}
