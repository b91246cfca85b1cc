#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LevelBase25Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase25Parts;

/// The stop of a part with four round stops, from how far it has turned.
int quarterOf(Player& player, const std::string& part) {
    return static_cast<int>(std::lround(player.see(part).pose * 4)) % 4;
}

/// Presses a button and waits until the part that it turns has come to rest again.
void pressAndWait(Player& player, const hx::play::Part& button, const hx::play::Part& turned) {
    player.tap(button);
    player.waitUntil("the button goes in", [&] { return player.see(button).pose > 0.9f; });
    player.waitUntil("the button comes out", [&] { return player.see(button).pose < 0.01f; });
    player.waitUntilStill(turned);
}

// The arrows of the three discs must point alike. The third turns with the second until ice holds it: Freeze it, turn
// the second round to the third, then the first round to them.
void turnDiscs(Player& player) {
    player.zoomTo("torch2DownZoom");
    player.look("discs");
    player.castSpell("iceCubesCast", hx::GestureType::Freeze);
    player.waitUntilStill("cubeIce");
    player.look("discs-frozen");
    pressAndWait(player, "buttonsSquare_4", "likoviRotators_2");
    for (int k = 0; k < 4 && quarterOf(player, "likoviRotators_2") != quarterOf(player, "likoviRotators_3"); ++k) {
        pressAndWait(player, "buttonsSquare_1", "likoviRotators_2");
    }
    pressAndWait(player, "buttonsSquare_3", "likoviRotators_1");
    const auto opened = [&] { return player.see("squareDoor").pose > 0; };
    for (int k = 0;
         k < 4 && !opened() && quarterOf(player, "likoviRotators_1") != quarterOf(player, "likoviRotators_3"); ++k) {
        pressAndWait(player, "buttonsSquare_2", "likoviRotators_1");
    }
    player.watch("squareDoor");
    player.take("squarePickup");
}

/// The labyrinth as a player sees it. Each ring shows the grooves that lead from its seats to the next ring in or out,
/// each with the ring that it leads to, and numerals by the seats where the sliders belong; a slider passes from a
/// seat to the next ring's where their grooves meet. The seats are counted by the quarter of the screen towards which
/// they lie from the middle: 0 right, then round.
class Labyrinth {
public:
    explicit Labyrinth(Player& player) : player(player) {}

    /// Reads the rings, the sliders and the numerals, plans the fewest turns and slides that bring every slider to
    /// its numeral, and makes them.
    void solve() {
        read();
        const std::vector<Move> plan = search();
        for (size_t k = 0; k < plan.size(); ++k) {
            const Move& move = plan[k];
            if (move.slider < 0) {
                turn(move.ring, move.way);
            } else {
                // The last slide opens the door and takes the view there, which then tells that it arrived.
                slide(move.slider, move.ring, k + 1 < plan.size());
            }
        }
    }

private:
    static constexpr int rings = 3;
    static constexpr int sliders = 3;
    static constexpr float quarter = 1.5707964f;

    struct Groove {
        int toward;
        /// The quarter in which it lies while its ring stands as it stood when it was read.
        int at;
    };
    /// A slider on its ring, and its quarter as it was read; both ride the ring.
    struct Seat {
        int ring;
        int at;
        bool operator==(const Seat&) const = default;
    };
    struct State {
        std::array<int, rings> turned{};
        std::array<Seat, sliders> seats{};
        bool operator==(const State&) const = default;
    };
    /// A ring turned one quarter (`way` 1 or -1, as the screen's quarters count), or a slider sent to the next ring.
    struct Move {
        int slider = -1;
        int ring = 0;
        int way = 0;
    };

    Vec2 middle() const { return centre; }

    int quarterOf(Vec2 pixel) const {
        const Vec2 from = pixel - middle();
        const int q = static_cast<int>(std::lround(std::atan2(from.y, from.x) / quarter));
        return (q % 4 + 4) % 4;
    }

    float radiusOf(Vec2 pixel) const { return distance(pixel, middle()); }

    /// A groove as it shows now: the ring that bears it, as its clue says, and the one it leads to.
    struct Shown {
        int on;
        int toward;
        Vec2 pixel;
    };

    /// The grooves drawn on the ring, each read as "this ring, the one it leads to".
    std::vector<Shown> groovesOn(int ring) const {
        std::vector<Shown> found;
        for (const Drawn& groove : player.drawn(Parts::labCubes_List[static_cast<size_t>(ring)], "groove")) {
            std::istringstream ends(groove.value);
            int from = 0, to = 0;
            if (!(ends >> from >> to) || from < 1 || from > rings || to < 1 || to > rings) {
                player.fail("a groove that joins no two rings: " + groove.value);
            }
            found.push_back({.on = from - 1, .toward = to - 1, .pixel = groove.pixel});
        }
        return found;
    }

    /// The ring on which a slider rests: the one whose grooves' ends lie nearest to it on average, which is its
    /// middle line.
    int ringAt(Vec2 pixel) const {
        int nearest = -1;
        float best = 0;
        for (int ring = 0; ring < rings; ++ring) {
            if (radii[ring] <= 0) continue;
            const float off = std::abs(radii[ring] - radiusOf(pixel));
            if (nearest < 0 || off < best) nearest = ring, best = off;
        }
        return nearest;
    }

    void read() {
        player.look("labyrinth");
        // The rings turn about the middle of the innermost.
        centre = player.see(Parts::labCubes_List[0]).pixel;
        std::array<float, rings> sums{};
        std::array<int, rings> counts{};
        for (int ring = 0; ring < rings; ++ring) {
            for (const Shown& groove : groovesOn(ring)) {
                grooves[groove.on].push_back({.toward = groove.toward, .at = quarterOf(groove.pixel)});
                sums[groove.on] += radiusOf(groove.pixel);
                ++counts[groove.on];
            }
        }
        for (int ring = 0; ring < rings; ++ring) radii[ring] = counts[ring] > 0 ? sums[ring] / counts[ring] : 0;
        for (int slider = 0; slider < sliders; ++slider) {
            const Vec2 pixel = player.see(Parts::labSliders_List[static_cast<size_t>(slider)]).pixel;
            const auto numeral = player.drawn(Parts::labSliders_List[static_cast<size_t>(slider)], "symbol");
            if (numeral.size() != 1) player.fail("a slider that bears no numeral");
            numerals[slider] = static_cast<int>(numeral.front().number());
            start.seats[slider] = {.ring = ringAt(pixel), .at = quarterOf(pixel)};
        }
        // The numerals by the seats, on the rings themselves.
        for (int ring = 0; ring < rings; ++ring) {
            const std::string_view name = Parts::labCubes_List[static_cast<size_t>(ring)];
            for (const Drawn& mark : player.drawn(name, "symbol")) {
                if (mark.on != name) continue;
                goals[static_cast<int>(mark.number())] = {.ring = ring, .at = quarterOf(mark.pixel)};
            }
        }
        for (const int numeral : numerals) {
            if (!goals.contains(numeral)) player.fail("no seat bears the numeral " + std::to_string(numeral));
        }
    }

    bool hasGroove(int ring, int at, int toward) const {
        return std::ranges::any_of(grooves[ring], [&](const Groove& g) { return g.at == at && g.toward == toward; });
    }

    /// Where a slider at the seat would come to on the next ring, where their grooves meet as the rings stand.
    std::optional<Seat> across(const State& state, Seat seat, int toward) const {
        if (toward < 0 || toward >= rings || !hasGroove(seat.ring, seat.at, toward)) return std::nullopt;
        const int onScreen = (seat.at + state.turned[seat.ring]) % 4;
        const int there = ((onScreen - state.turned[toward]) % 4 + 4) % 4;
        if (!hasGroove(toward, there, seat.ring)) return std::nullopt;
        return Seat{.ring = toward, .at = there};
    }

    bool isSolved(const State& state) const {
        for (int slider = 0; slider < sliders; ++slider) {
            if (!(state.seats[slider] == goals.at(numerals[slider]))) return false;
        }
        return true;
    }

    static int keyOf(const State& state) {
        int key = 0;
        for (const int turned : state.turned) key = key * 4 + turned;
        for (const Seat& seat : state.seats) key = (key * 4 + seat.ring) * 4 + seat.at;
        return key;
    }

    std::vector<Move> search() const {
        std::map<int, std::pair<int, Move>> cameFrom;
        std::map<int, State> states;
        std::deque<State> open{start};
        cameFrom[keyOf(start)] = {-1, {}};
        states[keyOf(start)] = start;
        while (!open.empty()) {
            const State state = open.front();
            open.pop_front();
            if (isSolved(state)) {
                std::vector<Move> plan;
                for (int key = keyOf(state); cameFrom.at(key).first >= 0; key = cameFrom.at(key).first) {
                    plan.push_back(cameFrom.at(key).second);
                }
                std::ranges::reverse(plan);
                return plan;
            }
            const auto reach = [&](const State& next, Move move) {
                if (cameFrom.emplace(keyOf(next), std::pair{keyOf(state), move}).second) open.push_back(next);
            };
            for (int ring = 0; ring < rings; ++ring) {
                for (const int way : {1, -1}) {
                    State next = state;
                    next.turned[ring] = (next.turned[ring] + way + 4) % 4;
                    reach(next, {.ring = ring, .way = way});
                }
            }
            for (int slider = 0; slider < sliders; ++slider) {
                for (const int toward : {state.seats[slider].ring - 1, state.seats[slider].ring + 1}) {
                    const auto seat = across(state, state.seats[slider], toward);
                    if (!seat || std::ranges::find(state.seats, *seat) != state.seats.end()) continue;
                    State next = state;
                    next.seats[slider] = *seat;
                    reach(next, {.slider = slider, .ring = toward});
                }
            }
        }
        player.fail("no turns and slides bring every slider to its numeral");
    }

    /// The ring whose light shows that the buttons have chosen it, or -1.
    int chosen() const {
        for (int ring = 0; ring < rings; ++ring) {
            if (player.see(Parts::labCubesGlow_List[static_cast<size_t>(ring)]).pose > 0.5f) return ring;
        }
        return -1;
    }

    /// Chooses the ring with the two buttons that choose, learning by trying which way each goes.
    void choose(int ring) {
        for (int tries = 0; tries < 6; ++tries) {
            const int now = chosen();
            if (now == ring) return;
            const bool outward = ring > now;
            const std::string_view button =
                outward == firstChoosesOutward ? Parts::buttonsCircle_1 : Parts::buttonsCircle_2;
            pressAndWait(player, button, Parts::labCubesGlow_List[static_cast<size_t>(ring)]);
            player.wait(0.3f);
            const int after = chosen();
            if (after == now) {
                firstChoosesOutward = !firstChoosesOutward;
            } else if ((after > now) != outward) {
                firstChoosesOutward = !firstChoosesOutward;
            }
        }
        player.fail("the buttons do not choose that ring");
    }

    /// Turns the ring a quarter the way the plan wants, learning by trying which turning button goes that way.
    void turn(int ring, int way) {
        choose(ring);
        const std::string_view name = Parts::labCubes_List[static_cast<size_t>(ring)];
        const auto before = player.drawn(name, "groove");
        const bool forward = way == 1 ? thirdTurnsForward : !thirdTurnsForward;
        pressAndWait(player, forward ? Parts::buttonsCircle_3 : Parts::buttonsCircle_4, name);
        const auto after = player.drawn(name, "groove");
        if (before.empty() || after.empty()) player.fail("the ring's grooves are out of sight");
        // Which quarter turn carries the grooves as they were onto those that show now.
        const auto offBy = [&](int moved) {
            float off = 0;
            for (const Drawn& groove : before) {
                const Vec2 from = groove.pixel - middle();
                const float a = std::atan2(from.y, from.x) + static_cast<float>(moved) * quarter;
                const Vec2 turned = middle() + Vec2(std::cos(a), std::sin(a)) * radiusOf(groove.pixel);
                float nearest = 1e9f;
                for (const Drawn& now : after) nearest = std::min(nearest, distance(now.pixel, turned));
                off += nearest;
            }
            return off;
        };
        if (offBy(0) < std::min(offBy(way), offBy(-way))) player.fail("the chosen ring did not turn");
        if (offBy(way) < offBy(-way)) return;
        // It went the other way: that button turns the other way; turn back and on.
        thirdTurnsForward = !thirdTurnsForward;
        const std::string_view other = forward ? Parts::buttonsCircle_4 : Parts::buttonsCircle_3;
        pressAndWait(player, other, name);
        pressAndWait(player, other, name);
    }

    /// Sends the slider along the groove on which it rests to the next ring, and checks that it arrived.
    void slide(int slider, int toward, bool check) {
        const std::string_view name = Parts::labSliders_List[static_cast<size_t>(slider)];
        const Vec2 from = player.see(name).pixel;
        const int ring = ringAt(from), at = quarterOf(from);
        const auto ends = [&](int on, int to) {
            for (const Shown& groove : groovesOn(on)) {
                if (groove.on == on && groove.toward == to && quarterOf(groove.pixel) == at) return groove.pixel;
            }
            player.fail("no groove there leads to the next ring");
        };
        ends(ring, toward);
        const Vec2 meeting = ends(toward, ring);
        // The seat lies as far beyond where the grooves meet as the slider stands before it. The slider is held there
        // until it has come, at the pace of a hand that slides it.
        const Vec2 seat = from + (meeting - from) * 2.0f;
        player.grab(name);
        player.fingerGlide(seat, 0.15f);
        for (int k = 0; k < 20 && distance(player.see(name).pixel, seat) > 3; ++k) player.wait(0.05f);
        player.release();
        player.wait(0.3f);
        player.waitUntilStill(name);
        if (!check) return;
        const Vec2 to = player.see(name).pixel;
        if (ringAt(to) != toward || quarterOf(to) != at)
            player.fail(std::string(name) + " did not pass to the next ring");
    }

    Player& player;
    Vec2 centre{0};
    std::array<std::vector<Groove>, rings> grooves;
    std::array<float, rings> radii{};
    std::array<int, sliders> numerals{};
    std::map<int, Seat> goals;
    State start;
    bool firstChoosesOutward = true;
    bool thirdTurnsForward = true;
};

void solveLabyrinth(Player& player) {
    player.zoomTo("circlePuzzleZoom");
    Labyrinth(player).solve();
    player.watch("circleDoor");
    player.take("circlePickup");
}

/// The cell of each of four points on a board of two by two, row by row from the top left, from where they lie on the
/// screen.
std::vector<int> cellsOfFour(const std::vector<hx::Vec2>& pixels) {
    std::vector<float> xs;
    std::vector<float> ys;
    for (const hx::Vec2& pixel : pixels) {
        xs.push_back(pixel.x);
        ys.push_back(pixel.y);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const float middleX = (xs[1] + xs[2]) / 2;
    const float middleY = (ys[1] + ys[2]) / 2;
    std::vector<int> cells;
    for (const hx::Vec2& pixel : pixels) cells.push_back((pixel.y > middleY ? 2 : 0) + (pixel.x > middleX ? 1 : 0));
    return cells;
}

// The circle opens the doors on the dragon's four pieces: each goes to the place of its part of the picture, two at a
// time.
void openBigBox(Player& player) {
    player.zoomTo("bigBoxZoom");
    player.useItem("itemCircle", "placeCircleZoom");
    player.watch("bigDoor_1");
    player.look("dragon");
    std::vector<hx::Vec2> pixels;
    std::vector<int> wanted;
    for (int piece = 1; piece <= 4; ++piece) {
        const std::string name = "dracoGrafClick_" + std::to_string(piece);
        const auto parts = player.drawn(name, "piece");
        if (parts.size() != 1) player.fail(name + " shows no part of the picture");
        // The picture's parts are counted from its lower left, row by row upwards.
        const int part = static_cast<int>(parts.front().number());
        wanted.push_back((1 - part / 2) * 2 + part % 2);
        pixels.push_back(player.see(name).pixel);
    }
    std::vector<int> at = cellsOfFour(pixels);
    for (size_t piece = 0; piece < at.size(); ++piece) {
        while (at[piece] != wanted[piece]) {
            const auto other = std::ranges::find(at, wanted[piece]);
            if (other == at.end()) player.fail("no piece stands where one belongs");
            const auto partner = static_cast<size_t>(other - at.begin());
            player.swap("dracoGrafClick_" + std::to_string(piece + 1), "dracoGrafClick_" + std::to_string(partner + 1));
            std::swap(at[piece], at[partner]);
        }
    }
    player.look("dragon-whole");
    player.watch("dragonRotator");
    player.look("gear");
    player.castSpell("castFreeze", hx::GestureType::Freeze);
    player.waitUntilStill("icegear");
    player.look("gear-frozen");
    player.slide("frozenDoor", 1.0f);
    player.wait(0.5f);
    player.take("rotatorPickup");
}

void openLid(Player& player) {
    player.zoomTo("bigBoxZoom");
    player.useItem("itemRotator", "placeRotatorZoom");
    player.wait(1.2f);
    player.look("rotator-set");
    player.turnTo("rotatorPlaced", 1.0f);
    player.watch("bigTopDoor");
    player.waitUntilStill("bigTopDoor");
    player.wait(1.5f);
    player.look("button-out");
    player.tap("buttonRotate");
    player.watch("bigBoxRot");
    player.look("box-turned");
    player.castSpell("castRevealZoom", hx::GestureType::Reveal);
    player.waitUntil("the code lights", [&] { return player.see("eglaShow").pose > 0.99f; });
    player.look("square-code");
}

/// Turns each code rotator to the stop of its numeral.
void setRotators(Player& player, const char* zoom, const char* family, const std::vector<int>& code) {
    player.zoomTo(zoom);
    for (size_t k = 0; k < code.size(); ++k) {
        const std::string rotator = std::string(family) + std::to_string(k + 1);
        if (code[k] != 0) player.roll(rotator, static_cast<float>(code[k]) / 6, {0, -1});
        player.waitUntilStill(rotator);
        // The last one set opens a door, and the view flies to it.
        if (k + 1 < code.size()) player.look("drum-" + std::to_string(k + 1));
    }
}

std::vector<int> numeralsOf(Player& player, const char* part) {
    std::vector<int> numbers;
    for (const auto& mark : player.drawnLeftToRight(part, "symbol")) numbers.push_back(static_cast<int>(mark.number()));
    return numbers;
}

void takeMetal(Player& player) {
    player.zoomTo("bigBoxZoom");
    const std::vector<int> code = numeralsOf(player, "eglaShow");
    setRotators(player, "squareRotatorsZoom", "squareRotators_", code);
    player.watch("doorsBottom_2");
    player.take("metalPickup");
}

// The square brings out the buttons, which turn the cards over: each suit with its number. Reveal lights the suits'
// order.
std::map<std::string, int> readCards(Player& player) {
    player.zoomTo("circleBoxZoom");
    player.useItem("itemSquare", "squarePlaceZoom");
    player.watch("buttonsSidesHolder");
    for (int k = 1; k <= 9; ++k) {
        player.tap("hintButtons_" + std::to_string(k));
        if (k <= 3) {
            player.wait(1.2f);
            player.look("card-turned-" + std::to_string(k));
        }
    }
    player.wait(1.5f);
    player.look("cards");
    std::map<std::string, int> numbers;
    for (int k = 1; k <= 9; ++k) {
        const auto marks = player.drawn("sidesHints_" + std::to_string(k), "symbol");
        if (marks.size() == 2) numbers[marks[0].value] = static_cast<int>(marks[1].number());
    }
    player.zoomTo("secretZoom");
    player.castSpell("castSecretReveal", hx::GestureType::Reveal);
    player.waitUntil("the suits light", [&] { return player.see("secretLetters").pose > 0.99f; });
    player.look("suits");
    return numbers;
}

void takeLiquidKey(Player& player, const std::map<std::string, int>& numbers) {
    player.zoomTo("secretZoom");
    std::vector<int> code;
    for (const auto& suit : player.drawnLeftToRight("secretLetters", "symbol")) code.push_back(numbers.at(suit.value));
    setRotators(player, "circleRotatorsZoom", "circleRotators_", code);
    player.watch("doorsBottom_1");
    player.take("keyLiqPickup");
}

void fillForge(Player& player) {
    player.zoomTo("keyBoxZoom");
    player.useItem("itemKeyLiq", "placeKeyLiq");
    player.watch("keyDoors_1");
    player.useItem("itemMetal", "placeMetal");
}

void forgeKey(Player& player) {
    player.zoomTo("keyBoxZoom");
    player.castSpell("castFireDissolve", hx::GestureType::Fire);
    player.watch("metalPlace");
    player.watch("keyHolder");
    player.look("forge-turned");
    player.castSpell("castForce", hx::GestureType::Force);
    player.watch("keyHolder");
    player.look("key-shaped");
    player.castSpell("keyFreezeCast", hx::GestureType::Freeze);
    player.waitUntil("the key is set", [&] { return player.see("dissolveKey").pose > 0.99f; });
}

void takeGems(Player& player) {
    player.zoomTo("gem1Zoom");
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
    // An orbit that sets off from the door may already have swung it open.
    player.waitUntilStill("gem2Door");
    if (player.see("gem2Door").shown && player.see("gem2Door").pose < 0.5f) player.roll("gem2Door", 1, {1, 0});
    player.wait(1.5f);
    player.takeGem("gem2");
    player.zoomTo("gem3Zoom");
    player.slide("gem3Slider", 0.6f);
    player.wait(1.5f);
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level25) {
    std::map<std::string, int> numbers;
    player.puzzle(0, [&] { turnDiscs(player); });
    player.puzzle(1, [&] { solveLabyrinth(player); });
    player.puzzle(2, [&] { openBigBox(player); });
    player.puzzle(3, [&] { openLid(player); });
    player.puzzle(4, [&] { takeMetal(player); });
    player.puzzle(5, [&] { numbers = readCards(player); });
    player.puzzle(6, [&] { takeLiquidKey(player, numbers); });
    player.puzzle(7, [&] { fillForge(player); });
    player.puzzle(8, [&] { forgeKey(player); });
    player.zoomTo("keyBoxZoom");
    player.take("Key");
    takeGems(player);
    player.readNote();
    player.openCage();
}
