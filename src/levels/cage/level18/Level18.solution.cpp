#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LevelBase18Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase18Parts;

template <class List>
std::vector<std::string> names(const List& list) {
    return {list.begin(), list.end()};
}

bool isNumber(const Drawn& each) {
    return !each.value.empty() && each.value.find_first_not_of("0123456789") == std::string::npos;
}

/// Degrees round the middle, as the screen shows them.
float angleAround(Vec2 middle, Vec2 pixel) {
    return std::atan2(pixel.x - middle.x, pixel.y - middle.y) * 180.0f / 3.14159265f;
}

float wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

/// Of what is drawn on a part, those on the side that faces the player.
std::vector<Drawn> facingMarks(std::vector<Drawn> marks) {
    if (marks.empty()) return marks;
    const float nearest = std::ranges::min(marks, {}, &Drawn::distance).distance;
    std::erase_if(marks, [&](const Drawn& each) { return each.distance > nearest + 0.05f; });
    return marks;
}

Vec2 facingMark(Player& player, const std::string& part, std::string_view kind) {
    const auto marks = facingMarks(player.drawn(part, kind));
    if (marks.empty()) player.fail(fmt::format("{} shows no {}", part, kind));
    return marks.front().pixel;
}

/// Turns a dial by what brings the mark that it carries to `goal` round its middle, where a turn of `perTurn`
/// degrees moves it; the dial snaps to its stop once let go.
void turnMarkTo(Player& player, const std::string& dial, Vec2 mark, Vec2 middle, Vec2 goal, float perTurn) {
    const float needed = wrapped(angleAround(middle, goal) - angleAround(middle, mark));
    if (std::abs(needed) > 5) player.turnBy(dial, needed / perTurn);
    player.wait(0.8f);
}

/// Turns the rotator a little past the next stop, from which its ring snaps back onto it: the ring among these that
/// moved is the rotator's, and how far it went tells how the rotator takes it. Then brings that ring's planet onto the
/// sun's ray. `shot`, when given, names a look just after the small turn and another with the planet on the ray.
void alignRing(Player& player, const std::string& rotator, const std::vector<std::string>& rings,
               const std::string& shot = {}) {
    const auto planetOf = [&](const std::string& ring) { return facingMark(player, ring, "planet"); };
    std::vector<float> before;
    for (const auto& ring : rings) before.push_back(angleAround(player.see(ring).pixel, planetOf(ring)));
    const float box = player.see("rotatePlanets").pose;
    player.turnBy(rotator, 0.15f);
    player.wait(1);
    if (!shot.empty()) player.look(shot + "-nudged");
    // The small turn may itself have solved the face, which then turns away.
    if (std::abs(player.see("rotatePlanets").pose - box) > 0.01f) return;
    size_t moved = 0;
    float most = 0;
    for (size_t k = 0; k < rings.size(); ++k) {
        const float change = wrapped(angleAround(player.see(rings[k]).pixel, planetOf(rings[k])) - before[k]);
        if (std::abs(change) > std::abs(most)) most = change, moved = k;
    }
    if (std::abs(most) < 5) player.fail(rotator + " turns no ring");
    const std::string& ring = rings[moved];
    const Vec2 goal = facingMark(player, "rotatePlanets", "goal");
    turnMarkTo(player, rotator, planetOf(ring), player.see(ring).pixel, goal, most / 0.125f);
    // The last planet on its ray starts the box's turn, which this may see begin.
    if (!shot.empty()) player.look(shot + "-on-ray");
}

// Each rotator turns one front ring: every planet goes onto the ray, and the box turns round.
void solveFront(Player& player) {
    player.zoomTo("weightsNumbersZoom");
    player.waitForCamera();
    player.look("planets-front");
    int turned = 0;
    for (const auto& rotator : Parts::rotatorsSystem_List) {
        alignRing(player, std::string(rotator), names(Parts::frontRing_List), "front-" + std::to_string(++turned));
    }
    player.waitUntil("the box is half round", [&] { return player.see("rotatePlanets").pose > 0.5f; });
    player.look("box-turning");
    player.waitUntil("the box turns round", [&] { return player.see("rotatePlanets").pose > 0.99f; });
}

std::string nearestOf(Player& player, const std::vector<std::string>& parts, Vec2 pixel) {
    return *std::ranges::min_element(parts, {},
                                     [&](const std::string& each) { return distance(player.see(each).pixel, pixel); });
}

// On the back the free gears turn together: the ice holds all but one rotator at a time, which brings its ring onto
// the ray. Both faces solved, the box turns back and opens on the labyrinth piece.
void solveBack(Player& player) {
    player.zoomTo("weightsNumbersZoom");
    player.waitForCamera();
    player.look("planets-back");
    player.slide("leverPlanets", 1);
    player.wait(1);
    player.look("gears-out");
    const auto rotators = names(Parts::rotatorsSystem_List);
    const auto spellAreas = names(Parts::castIce_List);
    const auto ices = names(Parts::iceGears_List);
    std::vector<std::string> areaOf, iceOf;
    for (const auto& rotator : rotators) {
        areaOf.push_back(nearestOf(player, spellAreas, player.see(rotator).pixel));
        iceOf.push_back(nearestOf(player, ices, player.see(rotator).pixel));
    }
    const auto setIce = [&](size_t k, bool frozen) {
        const bool isFrozen = player.see(iceOf[k]).pose < 0.5f;
        if (isFrozen == frozen) return;
        player.castSpell(areaOf[k], frozen ? hx::GestureType::Freeze : hx::GestureType::Fire);
        player.waitUntil("the ice settles", [&] {
            const float pose = player.see(iceOf[k]).pose;
            return frozen ? pose < 0.01f : pose > 0.99f;
        });
    };
    for (size_t k = 0; k < rotators.size(); ++k) {
        setIce(k, false);
        for (size_t other = 0; other < rotators.size(); ++other) {
            if (other != k) setIce(other, true);
        }
        player.look("back-frozen-" + std::to_string(k + 1));
        alignRing(player, rotators[k], names(Parts::backRing_List), "back-" + std::to_string(k + 1));
    }
    player.waitUntil("the box turns back", [&] { return player.see("rotatePlanets").pose < 0.01f; });
    player.watch("doorPlanets_1");
    player.take("labyrinthPickup");
}

struct Board {
    std::string name;
    std::optional<float> enter, leave;
    float x = 0;
};

// The labyrinth piece fills the board that has no path; then each board goes where its path meets the one before it,
// and the slider runs the whole path.
void solveLab(Player& player) {
    player.zoomTo("boardZoom");
    player.waitForCamera();
    const auto boards = names(Parts::swappersBoard_List);
    const auto read = [&] {
        std::vector<Board> found;
        for (const auto& board : boards) {
            Board each{board};
            each.x = player.see(board).pixel.x;
            if (const auto ends = player.drawn(board, "enter"); !ends.empty()) each.enter = ends.front().pixel.y;
            if (const auto ends = player.drawn(board, "leave"); !ends.empty()) each.leave = ends.front().pixel.y;
            found.push_back(each);
        }
        return found;
    };
    for (const Board& board : read()) {
        if (!board.enter) {
            player.useItem("itemLab", board.name);
            player.wait(1.2f);
        }
    }
    player.look("lab");
    std::vector<Board> seen = read();
    const auto startEnds = player.drawn("staticBoard", "leave");
    if (startEnds.empty()) player.fail("the fixed board shows no end of its path");
    const float tolerance = 0.02f * player.screenSize().y;
    std::vector<std::string> order;
    std::optional<float> height = startEnds.front().pixel.y;
    while (height && order.size() < boards.size()) {
        const auto next = std::ranges::find_if(seen, [&](const Board& board) {
            return board.enter && std::ranges::find(order, board.name) == order.end() &&
                   std::abs(*board.enter - *height) < tolerance;
        });
        if (next == seen.end()) player.fail("no board goes on from the path");
        order.push_back(next->name);
        height = next->leave;
    }
    if (order.size() != boards.size()) player.fail("the path ends before the last board");
    for (size_t place = 0; place < order.size(); ++place) {
        seen = read();
        std::ranges::sort(seen, {}, &Board::x);
        if (seen[place].name == order[place]) continue;
        player.swap(seen[place].name, order[place]);
        player.wait(0.5f);
    }
    player.watch("staticBoard");
    const std::vector<hx::play::Part> path(Parts::empPath_List.begin(), Parts::empPath_List.end());
    player.lead("sliderBoard", path);
    player.watch("swappersBoardGrafic_1");
    player.take("roundPickup");
}

/// The patterns of the hint drum, by the shape that each opens: for each star of the small map, where it lies and
/// whether it is pressed in.
using StarMap = std::vector<std::pair<Vec2, bool>>;

std::map<std::string, StarMap> readDrum(Player& player) {
    player.zoomTo("starHintZoom");
    player.waitForCamera();
    std::map<std::string, StarMap> patterns;
    for (int stop = 0; stop < 6; ++stop) {
        if (stop > 0) player.roll("startHintRotator", static_cast<float>(stop) / 6, {1, 0});
        player.wait(0.8f);
        // Only a face that stands square to the player is read: the marks of the faces beside it lie further off.
        auto marks = player.drawn("startHintRotator", "star");
        for (const Drawn& sign : player.drawn("startHintRotator", "symbol")) marks.push_back(sign);
        std::vector<Drawn> stars, signs;
        for (const Drawn& each : facingMarks(marks)) (each.kind == "star" ? stars : signs).push_back(each);
        if (stars.size() != Parts::buttonStar_List.size() || signs.size() != 1) continue;
        StarMap map;
        for (const Drawn& star : stars) map.emplace_back(star.pixel, star.value == "1");
        patterns[signs.front().value] = map;
        player.look("drum");
    }
    if (patterns.size() < 3) player.fail("the drum shows fewer than three patterns");
    return patterns;
}

std::vector<Vec2> normalised(std::vector<Vec2> pixels) {
    Vec2 middle{0};
    for (const Vec2& each : pixels) middle += each;
    middle /= static_cast<float>(pixels.size());
    float spread = 0;
    for (const Vec2& each : pixels) spread += distance(each, middle);
    spread /= static_cast<float>(pixels.size());
    for (Vec2& each : pixels) each = (each - middle) / spread;
    return pixels;
}

// The small map stands for the panel: each of its lit stars is the button in the same place. `shot`, when given,
// names a look at the panel before the last press, the others lit.
void pressPattern(Player& player, const StarMap& map, const std::string& shot = {}) {
    player.zoomTo("buttonsZoom");
    player.waitForCamera();
    const auto buttons = names(Parts::buttonStar_List);
    std::vector<Vec2> buttonPixels, mapPixels;
    for (const auto& button : buttons) buttonPixels.push_back(player.see(button).pixel);
    for (const auto& [pixel, lit] : map) mapPixels.push_back(pixel);
    if (mapPixels.size() != buttonPixels.size()) player.fail("the map has not a star for every button");
    const auto onPanel = normalised(buttonPixels);
    const auto onMap = normalised(mapPixels);
    const auto presses = std::ranges::count(map, true, &std::pair<Vec2, bool>::second);
    std::ptrdiff_t pressed = 0;
    for (size_t k = 0; k < map.size(); ++k) {
        if (!map[k].second) continue;
        if (!shot.empty() && ++pressed == presses) {
            player.wait(0.4f);
            player.look(shot);
        }
        const auto nearest = std::ranges::min_element(onPanel, {}, [&](Vec2 each) { return distance(each, onMap[k]); });
        player.tap(buttons[static_cast<size_t>(nearest - onPanel.begin())]);
    }
    player.wait(1);
}

std::string signOn(Player& player, const std::string& part) {
    const auto signs = player.drawn(part, "symbol");
    if (signs.empty()) player.fail(part + " bears no shape");
    return signs.front().value;
}

const StarMap& patternFor(Player& player, const std::map<std::string, StarMap>& patterns, const std::string& sign) {
    const auto found = patterns.find(sign);
    if (found == patterns.end()) player.fail("the drum has no pattern for " + sign);
    return found->second;
}

// The magnet set in the groove is pulled up, and brings the glass.
void liftGlass(Player& player) {
    player.zoomTo("magnetZoom");
    player.waitForCamera();
    player.useItem("itemMagnet", "mangetPutIn");
    player.watch("magnetPlaced");
    player.look("magnet");
    player.slide("empMagnetHelp", 1);
    player.watch("empMagnetHelp");
    player.take("glassPickup");
}

// The glass on the frame shows the strip's numerals, each over the sign of a hidden button; the dial's window is
// turned onto each button in the numerals' order.
void enterCode(Player& player) {
    player.zoomTo("keyBoxZoom");
    player.waitForCamera();
    player.useItem("itemGlass", "placeGlass");
    player.useItem("itemRound", "circePlaceZoom");
    player.watch("circlePlaced");
    std::map<int, std::string> code;
    // The frame goes from end to end in a few strokes, the glass a little wider than each.
    for (int step = 0; step <= 3; ++step) {
        if (step > 0) player.slide("letterSlider", std::min(0.9f, static_cast<float>(step) / 3));
        player.wait(0.6f);
        std::vector<Drawn> shown;
        for (const auto& letter : Parts::letters_List) {
            for (const Drawn& each : player.drawn(letter, "symbol")) shown.push_back(each);
        }
        for (const Drawn& numeral : shown) {
            if (!isNumber(numeral) || code.contains(static_cast<int>(numeral.number()))) continue;
            const Drawn* sign = nullptr;
            for (const Drawn& each : shown) {
                if (isNumber(each)) continue;
                if (!sign || distance(each.pixel, numeral.pixel) < distance(sign->pixel, numeral.pixel)) sign = &each;
            }
            if (sign && distance(sign->pixel, numeral.pixel) < 0.1f * player.screenSize().x) {
                code[static_cast<int>(numeral.number())] = sign->value;
            }
        }
        player.look("strip");
    }
    if (code.size() < 4) player.fail("the strip shows fewer than four entries of the code");
    // Stop by stop, the window shows which button lies under it.
    std::map<std::string, int> stopOf;
    std::map<int, std::string> buttonAt;
    for (int stop = 1; stop < 8; ++stop) {
        player.turnBy("rounder", 0.125f);
        player.wait(0.8f);
        for (const auto& button : Parts::buttonsHidden_List) {
            const auto signs = player.drawn(button, "symbol");
            if (signs.empty()) continue;
            stopOf[signs.front().value] = stop;
            buttonAt[stop] = std::string(button);
        }
        if (stop == 1) player.look("dial");
    }
    int at = 7;
    for (const auto& [rank, sign] : code) {
        if (!stopOf.contains(sign)) player.fail("no button under the dial bears " + sign);
        const int stop = stopOf[sign];
        player.turnBy("rounder", wrapped(static_cast<float>(stop - at) * 45) / 360);
        player.wait(0.8f);
        at = stop;
        player.tap(buttonAt[stop]);
        player.wait(0.8f);
        player.look("code-" + std::to_string(rank));
    }
    player.watch("boxKey");
}

void freeKey(Player& player) {
    player.zoomTo("keyBoxZoom");
    player.castSpell("castUnlockZoom", hx::GestureType::Unlock);
    player.watch("keyDoor_1");
}

}  // namespace

HX_SOLUTION(Level18) {
    std::map<std::string, StarMap> patterns;
    player.puzzle(0, [&] { solveFront(player); });
    player.puzzle(1, [&] { solveBack(player); });
    player.puzzle(2, [&] { solveLab(player); });
    player.puzzle(3, [&] {
        patterns = readDrum(player);
        player.zoomTo("buttonsZoom");
        pressPattern(player, patternFor(player, patterns, signOn(player, "moveTri")), "panel");
        player.watch("moveTri");
    });
    player.puzzle(4, [&] {
        pressPattern(player, patternFor(player, patterns, signOn(player, "moveSquare")));
        player.waitUntil("the magnet's door opens", [&] { return player.see("moveDoor").pose > 0.99f; });
        player.take("magnetPickup");
    });
    // The third pattern opens the gem's door, and the view flies to it.
    // A tall screen shows the edge of the gem's face over the star panel, which takes no tap: it is sought from the
    // orbit.
    player.backOut();
    player.zoomTo("gem3Zoom");
    player.waitForCamera();
    player.look("gem-door");
    const std::string gemSign = signOn(player, "gem3Door");
    pressPattern(player, patternFor(player, patterns, gemSign), "gem-panel");
    player.watch("gem3Door");
    player.takeGem("gem3");
    player.puzzle(5, [&] { liftGlass(player); });
    player.puzzle(6, [&] { enterCode(player); });
    player.puzzle(7, [&] { freeKey(player); });
    player.take("Key");
    player.backOut();
    player.zoomTo("gem1Zoom");
    player.waitForCamera();
    player.look("gem-ice");
    player.castSpell("gem1IceCast", hx::GestureType::Fire);
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
    player.waitForCamera();
    player.look("gem-wheel");
    player.turnTo("gem2Rotator", 0.6f);
    player.waitUntil("the knob opens the door", [&] { return player.see("gem2door").pose > 0.99f; });
    player.look("gem-behind-door");
    player.takeGem("gem2");
    player.readNote();
    // The wings on the hidden door are drawn from corner 1 on to their end.
    player.takeSecretIngredient("butterflyDust", "hiddenDoor", false);
    player.openCage();
}
