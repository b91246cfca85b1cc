#include "LevelBase3Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::play::Player;
using Parts = hx::LevelBase3Parts;

/// The tile in the middle of the window: of the nine on show, the one nearest to their middle.
template <size_t N>
std::string_view middleTile(Player& player, const std::array<std::string_view, N>& tiles) {
    std::vector<std::pair<std::string_view, hx::Vec2>> shown;
    hx::Vec2 sum{0};
    for (const std::string_view tile : tiles) {
        const auto seen = player.see(tile);
        if (!seen.shown) continue;
        shown.emplace_back(tile, seen.pixel);
        sum += seen.pixel;
    }
    if (shown.empty()) player.fail("no tile is on show");
    const hx::Vec2 middle = sum / float(shown.size());
    return std::ranges::min(shown, {}, [&](const auto& tile) { return distance(tile.second, middle); }).first;
}

/// Follows the arrows from tile to tile, a push of the joystick for each, until the tile in the window shows none.
/// The joystick's points are those for right, left, up and down.
template <size_t N>
void followTrail(Player& player, const std::array<std::string_view, N>& tiles, std::string_view knob,
                 const std::array<std::string_view, 4>& points) {
    for (int step = 0; step < 40; ++step) {
        player.wait(1);
        const std::string_view tile = middleTile(player, tiles);
        const auto ways = player.drawn(tile, "way");
        if (ways.empty()) return;
        const auto way = std::string_view("RLUD").find(ways.front().value);
        if (way == std::string_view::npos) player.fail("an arrow that points nowhere");
        player.lead(knob, {hx::play::Part(points[way])});
        if (step == 0) player.look(fmt::format("{}-first-step", knob));
    }
    player.fail("the trail does not end");
}

/// Turns a ring's knob a little more than the quarter that shifts its squares by one slot; a positive way is
/// clockwise, as the arrow on the knob shows.
void shiftRing(Player& player, std::string_view knob, int way) {
    player.turnBy(knob, way * 0.3f);
    player.wait(0.8f);
}

/// The colour rings as they are seen: a board of five columns by three rows, whose cells are numbered column + 5 *
/// row from the top (the screen's y grows upwards), each knob in the middle of the eight cells of its ring. A pattern
/// has a bit for each blue cell.
struct RingBoard {
    static constexpr std::array<std::string_view, 2> knobs{"p1Rotator", "p2Rotator"};
    std::array<std::array<int, 8>, 2> rings{};
    int start = 0;
    int goal = 0;

    /// Shifts ring k a slot clockwise (way 1) or back (way -1).
    int shifted(int pattern, int k, int way) const {
        int next = pattern;
        for (int i = 0; i < 8; ++i) {
            const int from = rings[k][i], to = rings[k][(i + 8 + way) % 8];
            next = (next & ~(1 << to)) | (((pattern >> from) & 1) << to);
        }
        return next;
    }
};

/// Reads the squares on the rings and the card of the colour that each slot must show.
RingBoard readRings(Player& player) {
    RingBoard board;
    std::array<hx::Vec2, 2> centres{player.see(RingBoard::knobs[0]).pixel, player.see(RingBoard::knobs[1]).pixel};
    const bool firstOnLeft = centres[0].x < centres[1].x;
    const hx::Vec2 left = centres[firstOnLeft ? 0 : 1];
    const float pitch = std::abs(centres[1].x - centres[0].x) / 2;
    constexpr std::array<std::pair<int, int>, 8> clockwise{
        {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};
    for (int k = 0; k < 2; ++k) {
        const int column = int(std::lround((centres[k].x - left.x) / pitch)) + 1;
        for (int i = 0; i < 8; ++i) board.rings[k][i] = column + clockwise[i].first + 5 * (1 + clockwise[i].second);
    }
    for (const std::string_view square : Parts::RotatingColorButton_List) {
        const auto colour = player.drawn(square, "color");
        if (colour.empty()) player.fail("a square of no colour");
        const hx::Vec2 at = colour.front().pixel;
        const int cell =
            int(std::lround((at.x - left.x) / pitch)) + 1 + 5 * (int(std::lround((left.y - at.y) / pitch)) + 1);
        if (colour.front().value == "blue") board.start |= 1 << cell;
    }
    const auto card = player.drawn("boxTop4", "target");
    if (card.size() != Parts::RotatingColorButton_List.size()) player.fail("the card of the rings cannot be read");
    float minX = card.front().pixel.x, maxX = minX, minY = card.front().pixel.y, maxY = minY;
    for (const auto& target : card) {
        minX = std::min(minX, target.pixel.x), maxX = std::max(maxX, target.pixel.x);
        minY = std::min(minY, target.pixel.y), maxY = std::max(maxY, target.pixel.y);
    }
    for (const auto& target : card) {
        const int column = int(std::lround((target.pixel.x - minX) / ((maxX - minX) / 4)));
        const int row = int(std::lround((maxY - target.pixel.y) / ((maxY - minY) / 2)));
        if (target.value == "blue") board.goal |= 1 << (column + 5 * row);
    }
    return board;
}

/// The fewest shifts from the squares as they lie to the card, found by a search over the patterns: each a knob and
/// its way.
std::vector<std::pair<int, int>> ringShifts(Player& player, const RingBoard& board) {
    std::vector<int> from(1 << 15, -1), move(1 << 15, 0);
    std::vector<int> queue{board.start};
    from[board.start] = board.start;
    for (size_t head = 0; head < queue.size() && from[board.goal] < 0; ++head) {
        const int pattern = queue[head];
        for (int m = 0; m < 4; ++m) {
            const int next = board.shifted(pattern, m / 2, m % 2 ? -1 : 1);
            if (from[next] >= 0) continue;
            from[next] = pattern;
            move[next] = m;
            queue.push_back(next);
        }
    }
    if (from[board.goal] < 0) player.fail("the rings cannot reach their card");
    std::vector<std::pair<int, int>> shifts;
    for (int pattern = board.goal; pattern != board.start; pattern = from[pattern])
        shifts.emplace_back(move[pattern] / 2, move[pattern] % 2 ? -1 : 1);
    std::ranges::reverse(shifts);
    return shifts;
}

/// Rolls a drum of the rotator box a stop at a time, of eight, until the mark that faces the player (the nearest of
/// those round it) is the key's slot.
void rollToSlot(Player& player, std::string_view drum) {
    for (int stop = 0; stop <= 8; ++stop) {
        const auto marks = player.drawn(drum, "slot");
        if (marks.empty()) player.fail("a drum without marks");
        if (std::ranges::min(marks, {}, &hx::play::Drawn::distance).value == "key") return;
        player.roll(drum, std::fmod(player.see(drum).pose + 1.0f / 8, 1.0f), {1, 0});
    }
    player.fail("no slot of the drum comes to the front");
}

constexpr std::array<std::string_view, 8> shapeButtons{"PyramidButtonBlue", "cubeButtonRed",  "CubeButtonBlue",
                                                       "PyramidButtonRed",  "BallButtonRed",  "BallButtonBlue",
                                                       "PentaButtonRed",    "PentaButtonBlue"};
constexpr std::array<std::string_view, 4> mapPieces{"mapPiece1Placed", "mapPiece2Placed", "mapPiece3Placed",
                                                    "mapPiece4Placed"};

const std::array<std::pair<std::string_view, std::string_view>, 4> corners{{{"pyramid", "cornerPyramid"},
                                                                            {"penta", "cornerPentagramArea"},
                                                                            {"ball", "cornerBallArea"},
                                                                            {"cube", "cornerCubeArea"}}};

/// Presses the buttons that the marks show, in the order of their numbers: each at the corner of its shape.
void pressMarkedButtons(Player& player, const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
        const std::string shape = button.substr(button.find(' ') + 1);
        const auto corner = std::ranges::find(corners, shape, &std::pair<std::string_view, std::string_view>::first);
        if (corner == corners.end()) player.fail("a mark of no shape on the cage");
        player.zoomTo(corner->second);
        player.look(fmt::format("corner-{}", shape));
        bool pressed = false;
        for (const std::string_view candidate : shapeButtons) {
            const auto drawn = player.drawn(candidate, "button");
            if (drawn.empty() || drawn.front().value != button) continue;
            player.tap(candidate);
            player.wait(0.6f);
            pressed = true;
            break;
        }
        if (!pressed) player.fail("no button as the mark shows");
    }
}

}  // namespace

HX_SOLUTION(Level3) {
    player.puzzle(0, [&] {
        player.zoomTo("boxBot2Zoom");
        player.look("arrow-box-2");
        followTrail(player, Parts::Grid2Part_List, "joystick1",
                    {"empJoystick_04", "empJoystick_01", "empJoystick_02", "empJoystick_05"});
        player.look("coin-in-window");
        player.take("circlePickup");
        player.watch("boxTop2");
        player.take("mapPiece2");
    });
    player.puzzle(1, [&] {
        player.zoomTo("boxBot1Zoom");
        player.look("arrow-box-1");
        followTrail(player, Parts::GridPart_List, "joystick2",
                    {"empJoystick2_04", "empJoystick2_01", "empJoystick2_02", "empJoystick2_05"});
        player.look("button-in-window");
        player.tap("gridButton");
        player.watch("boxTop1");
        player.take("mapPiece1");
    });
    player.puzzle(2, [&] {
        player.zoomTo("p2Zoom");
        player.look("coin-box");
        player.useItem("itemCoin", "circlePlaceClick");
        player.watch("circleDoors_01");
        player.take("mapPiece3");
    });
    player.puzzle(3, [&] {
        // The card under the rings shows the colour of every slot; each knob turns the ring of eight round it.
        player.zoomTo("boxBot3Zoom");
        player.look("colour-rings");
        const RingBoard board = readRings(player);
        for (const auto& [k, way] : ringShifts(player, board)) shiftRing(player, RingBoard::knobs[k], way);
        player.watch("boxTop4");
    });
    player.puzzle(4, [&] {
        player.zoomTo("boxBot3Zoom");
        player.watch("door1");
        for (const auto item : {"itemMapPiece1", "itemMapPiece2", "itemMapPiece3"}) player.useItem(item, "mapPlace");
        player.look("map-board");
        player.assemble(mapPieces);
        player.look("map-whole");
        player.castSpell("mapReveal", hx::GestureType::Reveal);
        player.wait(1);
        player.look("map-marks");
    });
    player.puzzle(5, [&] {
        // Each mark shows a button by its shape and colour, and its number the turn at which it is pressed.
        std::vector<std::pair<int, std::string>> marks;
        player.zoomTo("boxBot3Zoom");
        for (const std::string_view mark : {"hint", "hint2", "hint3", "hint4"}) {
            const auto button = player.drawn(mark, "button");
            const auto number = player.drawn(mark, "symbol");
            if (button.empty() || number.empty()) player.fail("a mark that cannot be read");
            marks.emplace_back(int(number.front().number()), button.front().value);
        }
        std::ranges::sort(marks);
        std::vector<std::string> buttons;
        for (const auto& [number, button] : marks) buttons.push_back(button);
        pressMarkedButtons(player, buttons);
        player.zoomTo("p3Zoom");
        player.watch("leverDoor");
        player.take("LeveritemPickup");
    });
    player.puzzle(6, [&] {
        player.zoomTo("p3Zoom");
        player.look("rotator-box");
        player.useItem("itemLever", "leverPlaceZoom");
        player.watch("leverPlaced");
        player.watch("rotationMid");
        // Both drums with the key's slot in front, where the arrows point.
        rollToSlot(player, "rotationTop");
        rollToSlot(player, "rotationBot");
        player.look("wheels-set");
        player.take("KeyPickup");
    });
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
    player.look("gem2-door");
    player.slide("gem2Door", 1);
    player.watch("gem2Door");
    player.takeGem("gem2");
    player.zoomTo("gem3Zoom");
    player.look("gem3-lever");
    player.slide("gem3Foot", 1);
    player.watch("gem3Door");
    player.takeGem("gem3");
    player.readNote();
    player.openCage();
}
