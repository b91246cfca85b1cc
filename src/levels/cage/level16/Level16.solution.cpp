#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LevelBase16Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase16Parts;

constexpr int discs = 3;
constexpr int discStops = 12;
constexpr int probeStop = 3;
constexpr std::array<const char*, discs> discNames{"rotator_1", "rotator_2", "rotator_3"};
constexpr std::array<const char*, discs> pointNames{"rotator_empty_1", "rotator_empty_2", "rotator_empty_3"};
constexpr std::array<const char*, discs> endNames{"rotator_end_empty_1", "rotator_end_empty_2", "rotator_end_empty_3"};
constexpr std::array<const char*, discs> sliderNames{"rotatingClockSlider1", "rotatingClockSlider2",
                                                     "rotatingClockSlider3"};

int numberOn(Player& player, const std::string& part) {
    const auto signs = player.drawn(part, "symbol");
    if (signs.empty()) player.fail(part + " bears no number");
    return static_cast<int>(signs.front().number());
}

// The dials as the plaque over them pictures them, left to right.
void callUpButton(Player& player) {
    player.zoomTo("sidePuzzleZoom");
    player.waitForCamera();
    player.look("side-dials");
    const auto turns = player.drawnLeftToRight("solutionSidePuzzle", "turn");
    std::vector<std::string> dials{"combinationRot_1", "combinationRot_2", "combinationRot_3"};
    std::ranges::sort(dials, {}, [&](const std::string& dial) { return player.see(dial).pixel.x; });
    if (turns.size() != dials.size()) player.fail("the plaque does not picture the three dials");
    // A dial that already points as pictured is left alone.
    for (size_t k = dials.size(); k-- > 0;) {
        if (std::abs(player.see(dials[k]).pose - turns[k].number()) > 0.02f) player.turnTo(dials[k], turns[k].number());
    }
    player.look("dials-set");
    player.watch("butRotators");
    player.look("rotators-button");
    player.tap("butRotators");
    player.look("button-pressed");
}

Vec2 turned(Vec2 v, float degrees) {
    const float a = degrees * 3.14159265f / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

/// What the eye makes of the discs: where each point stands at each stop, and so which points come together.
struct DiscBoard {
    // The stop of disc k at which its point comes to its end, and for each pair of discs the stops at which their
    // points face each other.
    std::array<int, discs> home{};
    std::map<std::pair<int, int>, std::pair<int, int>> facing;
};

/// Where the discs' points stand as they begin; a quarter turn of the first disc, which it keeps, shows which way
/// they go round as their stops rise.
DiscBoard readDiscs(Player& player) {
    std::array<Vec2, discs> centre{}, point{};
    for (int k = 0; k < discs; ++k) {
        centre[k] = player.see(discNames[k]).pixel;
        point[k] = player.see(pointNames[k]).pixel;
    }
    player.turnTo(discNames[0], static_cast<float>(probeStop) / discStops);
    const Vec2 moved = player.see(pointNames[0]).pixel - centre[0];
    const Vec2 was = point[0] - centre[0];
    const float way = was.x * moved.y - was.y * moved.x > 0 ? 1.0f : -1.0f;
    const auto at = [&](int disc, int stop) {
        return centre[disc] + turned(point[disc] - centre[disc], way * 360.0f * stop / discStops);
    };
    DiscBoard board;
    for (int k = 0; k < discs; ++k) {
        const Vec2 end = player.see(endNames[k]).pixel;
        float best = 1e9f;
        for (int s = 0; s < discStops; ++s) {
            if (const float d = distance(at(k, s), end); d < best) {
                best = d;
                board.home[k] = s;
            }
        }
    }
    for (int k = 0; k < discs; ++k) {
        for (int j = k + 1; j < discs; ++j) {
            float best = 1e9f;
            for (int s = 0; s < discStops; ++s) {
                for (int t = 0; t < discStops; ++t) {
                    if (const float d = distance(at(k, s), at(j, t)); d < best) {
                        best = d;
                        board.facing[{k, j}] = {s, t};
                    }
                }
            }
        }
    }
    return board;
}

/// Where the sliders are: on point k (0 to 2) or on end k (3 to 5); and the stop of each disc.
struct Setting {
    std::array<int, discs> stops{};
    std::array<int, discs> sliders{};
    auto operator<=>(const Setting&) const = default;
};

struct Move {
    bool turn;
    int which;  ///< The disc turned, or the slider led.
    int to;     ///< Its stop, or its place.
};

/// The fewest moves that bring each slider to the end of its number, turning discs and leading sliders one at a time.
std::vector<Move> discMoves(const DiscBoard& board, const Setting& from, const std::array<int, discs>& goal) {
    std::array<std::vector<int>, discs> stops;
    for (int k = 0; k < discs; ++k) stops[k].push_back(board.home[k]);
    for (const auto& [pair, at] : board.facing) {
        stops[pair.first].push_back(at.first);
        stops[pair.second].push_back(at.second);
    }
    const auto links = [&](const Setting& s, int place) {
        std::vector<int> next;
        if (place >= discs) {
            if (s.stops[place - discs] == board.home[place - discs]) next.push_back(place - discs);
            return next;
        }
        if (s.stops[place] == board.home[place]) next.push_back(place + discs);
        for (const auto& [pair, at] : board.facing) {
            if (s.stops[pair.first] != at.first || s.stops[pair.second] != at.second) continue;
            if (pair.first == place) next.push_back(pair.second);
            if (pair.second == place) next.push_back(pair.first);
        }
        return next;
    };
    std::map<Setting, std::pair<Setting, Move>> came{{from, {from, {}}}};
    std::vector<Setting> open{from};
    std::optional<Setting> reached;
    for (size_t n = 0; n < open.size() && !reached; ++n) {
        const Setting s = open[n];
        const auto visit = [&](const Setting& next, Move move) {
            if (!came.emplace(next, std::pair{s, move}).second) return;
            open.push_back(next);
            if (next.sliders == goal) reached = next;
        };
        for (int k = 0; k < discs; ++k) {
            for (const int stop : stops[k]) {
                if (stop == s.stops[k]) continue;
                Setting next = s;
                next.stops[k] = stop;
                visit(next, {true, k, stop});
            }
        }
        for (int slider = 0; slider < discs; ++slider) {
            for (const int place : links(s, s.sliders[slider])) {
                if (std::ranges::count(s.sliders, place) > 0) continue;
                Setting next = s;
                next.sliders[slider] = place;
                visit(next, {false, slider, place});
            }
        }
    }
    std::vector<Move> moves;
    if (!reached) return moves;
    for (Setting s = *reached; s != from; s = came.at(s).first) moves.push_back(came.at(s).second);
    std::ranges::reverse(moves);
    return moves;
}

// Each slider goes to the end that bears its number; the discs' points meet their ends, or each other, as they turn.
void leadSlidersHome(Player& player) {
    player.watch("boxRotatorsPuzzle");
    player.look("discs");
    const DiscBoard board = readDiscs(player);
    Setting start;
    start.stops[0] = probeStop;
    std::array<int, discs> goal{};
    std::map<int, int> endOfNumber;
    for (int k = 0; k < discs; ++k) endOfNumber[numberOn(player, endNames[k])] = k + discs;
    for (int n = 0; n < discs; ++n) {
        const Vec2 at = player.see(sliderNames[n]).pixel;
        const auto nearest = std::ranges::min_element(
            pointNames, {}, [&](const char* point) { return distance(player.see(point).pixel, at); });
        start.sliders[n] = static_cast<int>(nearest - pointNames.begin());
        const auto end = endOfNumber.find(numberOn(player, sliderNames[n]));
        if (end == endOfNumber.end()) player.fail("a slider's number is on no end");
        goal[n] = end->second;
    }
    const auto moves = discMoves(board, start, goal);
    if (moves.empty()) player.fail("the sliders cannot be brought home");
    for (const Move& move : moves) {
        if (move.turn) {
            player.turnTo(discNames[move.which], static_cast<float>(move.to) / discStops);
        } else {
            const char* place = move.to < discs ? pointNames[move.to] : endNames[move.to - discs];
            player.lead(sliderNames[move.which], {place});
            player.look("slider-led");
        }
    }
    player.look("sliders-home");
    player.waitUntil("the box to turn half round", [&] { return player.see("boxRotators").pose > 0.5f; });
    player.look("box-turning");
    player.watch("boxRotators");
    player.look("box-turned");
}

void takeSecondNeedle(Player& player) {
    player.watch("doorsRotators1");
    player.look("slides");
    player.slide("boxSlide3", 1);
    player.slide("boxSlide4", 1);
    player.watch("rotatorsDoorNeedle2");
    player.take("needlePickup2");
}

/// The symbol that the door bears.
std::string signOf(Player& player, const char* door) {
    const auto signs = player.drawn(door, "symbol");
    if (signs.empty()) player.fail(std::string(door) + " bears no symbol");
    return signs.front().value;
}

/// The stops of the marks on the clock's face that bear one of the symbols, or, with `except`, none of them.
std::vector<float> marksFor(Player& player, const std::set<std::string>& signs, bool except = false) {
    const auto marks = player.drawn("rotatorsHintAll", "turn");
    const auto symbols = player.drawn("rotatorsHintAll", "symbol");
    std::vector<float> stops;
    for (const Drawn& mark : marks) {
        const auto symbol =
            std::ranges::min_element(symbols, {}, [&](const Drawn& each) { return distance(each.pixel, mark.pixel); });
        if (symbol != symbols.end() && signs.contains(symbol->value) != except) stops.push_back(mark.number());
    }
    if (stops.empty()) player.fail("no mark is for the door");
    return stops;
}

/// Sets a needle onto the clock. The first one also opens the button's shell, which is seen once it has opened.
void insertNeedle(Player& player, const std::string& item, const std::string& needle, bool opensButton = false) {
    player.useItem(item, "placeNeedleAll");
    player.watch(needle);
    if (opensButton) player.watch("clockButton");
    player.look("needle-set");
}

/// Turns the needles to the marks, taps the button and takes what the door keeps.
void openClockDoor(Player& player, const std::vector<float>& stops, const std::vector<std::string>& needles,
                   const char* door, const char* piece) {
    if (stops.size() > needles.size()) player.fail("there are more marks than needles");
    for (size_t k = 0; k < stops.size(); ++k) player.turnTo(needles[k], stops[k]);
    player.look(std::string("needles-") + door);
    player.tap("clockButton");
    if (piece) {
        player.watch(door);
        player.take(piece);
    }
}

/// The symbols of the clock's small doors, as they were seen shut.
using DoorSigns = std::map<std::string, std::string>;

void takeFirstPiece(Player& player, DoorSigns& signs) {
    player.zoomTo("boxClockZoom");
    player.look("clock");
    for (const char* door : {"clockDoorSmall_1", "clockDoorSmall_2"}) signs[door] = signOf(player, door);
    player.castSpell("castRevealCenterClock", hx::GestureType::Reveal);
    player.waitUntil("the marks to light", [&] { return player.see("rotatorsHintAll").pose > 0.99f; });
    player.look("clock-marks");
    insertNeedle(player, "itemNeedle_2", "needle_2", true);
    openClockDoor(player, marksFor(player, {signs.at("clockDoorSmall_2")}), {"needle_2"}, "clockDoorSmall_2",
                  "boxPiece_1");
}

// The spiral's groove runs from where the slider stands to the star in its middle.
void takeFirstNeedle(Player& player) {
    player.zoomTo("boxRotatorsZoom");
    player.useItem("itemBoxPiece_1", "placeBoxPieceMain");
    player.watch("boxPieceMain2");
    player.look("piece-set");
    player.waitUntil("the piece's doors to fold half out", [&] { return player.see("boxPieceDoor1").pose > 0.5f; });
    player.look("piece-opening");
    player.watch("boxPieceDoor1");
    // The open doors shrink away.
    player.wait(2);
    player.look("spiral");
    std::vector<hx::play::Part> path;
    for (size_t k = 1; k < Parts::empCircelize_List.size(); ++k) path.emplace_back(Parts::empCircelize_List[k]);
    player.lead("slider", path);
    player.watch("boxPieceMain");
    player.take("needlePickup1");
}

void takeSecondPiece(Player& player, const DoorSigns& signs) {
    player.zoomTo("boxClockZoom");
    insertNeedle(player, "itemNeedle_1", "needle_1");
    openClockDoor(player, marksFor(player, {signs.at("clockDoorSmall_1")}), {"needle_1", "needle_2"},
                  "clockDoorSmall_1", "boxPiece_2");
}

// The knob goes to a red dot; the rings' diamond and triangle go to their twins round them.
void takeThirdNeedle(Player& player) {
    player.zoomTo("boxLastPuzzleZoom");
    player.useItem("itemBoxPiece_2", "boxPiece2Place");
    player.watch("boxPiece_2_Placed");
    player.look("round-door");
    const auto dots = player.drawnLeftToRight("circleDoorBig1", "turn");
    if (dots.empty()) player.fail("the knob's seat shows no dot");
    player.turnTo("circleDoor", dots.front().number());
    player.look("knob-turned");
    player.waitUntil("the round door to open", [&] { return player.see("circleDoorBig1").pose > 0.99f; });
    player.look("round-door-open");
    player.watch("circleDoorBig1");
    player.look("rings-sealed");
    player.castSpell("castFireCenter", hx::GestureType::Fire);
    player.watch("ring1");
    player.look("rings");
    const auto outer = player.drawnLeftToRight("boxPieceFrame", "turn");
    const auto inner = player.drawnLeftToRight("Circle2", "turn");
    if (outer.empty() || inner.empty()) player.fail("the rings' twins are not to be seen");
    // The outer ring snaps to its stops only once it has been let go the first time.
    player.turnTo("ring1", outer.front().number());
    if (std::abs(player.see("ring1").pose - outer.front().number()) > 0.02f)
        player.turnTo("ring1", outer.front().number());
    player.turnTo("ring3", inner.front().number());
    player.watch("boxLastPuzzleNeedle");
    player.take("needlePickup3");
}

void openClockBox(Player& player, const DoorSigns& signs) {
    player.zoomTo("boxClockZoom");
    insertNeedle(player, "itemNeedle_3", "needle_3");
    // The marks of neither small door are the clock box's own, whose key lies behind it.
    const std::set<std::string> doors{signs.at("clockDoorSmall_1"), signs.at("clockDoorSmall_2")};
    openClockDoor(player, marksFor(player, doors, true), {"needle_1", "needle_2", "needle_3"}, "boxClock", nullptr);
    player.watch("boxClock");
}

void takeKey(Player& player) {
    player.zoomTo("boxClockZoom");
    player.watch("keyDoor1");
    player.look("key");
    player.take("key");
}

void takeGems(Player& player) {
    player.zoomTo("gem1Zoom");
    player.takeGem("gem1");

    player.takeGem("gem2Zoom", "gem2", "gem2Door", [&] { player.roll("gem2Door", 1, {0, -1}); });
    player.takeGem("gem3Zoom", "gem3", "gem3Door", [&] { player.tap("gemButton2"); });
}

}  // namespace

HX_SOLUTION(Level16) {
    DoorSigns signs;
    player.puzzle(0, [&] { callUpButton(player); });
    player.puzzle(1, [&] { leadSlidersHome(player); });
    player.puzzle(2, [&] { takeSecondNeedle(player); });
    player.puzzle(3, [&] { takeFirstPiece(player, signs); });
    player.puzzle(4, [&] { takeFirstNeedle(player); });
    player.puzzle(5, [&] { takeSecondPiece(player, signs); });
    player.puzzle(6, [&] { takeThirdNeedle(player); });
    player.puzzle(7, [&] { openClockBox(player, signs); });
    takeKey(player);
    takeGems(player);
    player.readNote();
    player.openCage();
}
