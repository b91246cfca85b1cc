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

/// Turns a ring's knob a little more than the quarter that shifts its squares by one slot.
void shiftRing(Player& player, std::string_view knob, int way) {
    player.turnBy(knob, way * 0.3f);
    player.wait(0.8f);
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
        // The card under the rings shows the colour of every slot; the right knob turns the right ring, and a turn
        // clockwise carries its squares a slot clockwise. Worked out from the picture: seven shifts.
        player.zoomTo("boxBot3Zoom");
        player.look("colour-rings");
        for (const auto& [knob, way] : std::initializer_list<std::pair<std::string_view, int>>{{"p1Rotator", 1},
                                                                                               {"p1Rotator", 1},
                                                                                               {"p1Rotator", 1},
                                                                                               {"p2Rotator", -1},
                                                                                               {"p2Rotator", -1},
                                                                                               {"p1Rotator", 1},
                                                                                               {"p2Rotator", 1}}) {
            shiftRing(player, knob, way);
        }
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
        // Both drums with the key's slot in front, where the arrows point: six stops of eight round.
        player.roll("rotationTop", 0.75f, {1, 0});
        player.roll("rotationBot", 0.75f, {1, 0});
        player.look("wheels-set");
        player.take("KeyPickup");
    });
    player.zoomTo("gem2Zoom");
    player.look("gem2-door");
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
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
