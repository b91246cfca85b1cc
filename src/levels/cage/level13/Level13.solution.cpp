#include <deque>
#include <map>
#include <set>

#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;

constexpr int segments = 16;
constexpr std::array triangleItems{"itemTri1", "itemTri2", "itemTri3"};

/// What the player has learned on the way: the symbol of each triangle item, and the place of each symbol in the
/// lock.
struct Notes {
    std::map<std::string, std::string> symbolOf;
    std::map<std::string, int> placeOf;
    /// The rings behind the hint doors, left to right: the segments that each shows lit, clockwise from the top.
    std::vector<std::set<int>> rings;
};

bool isNumber(const Drawn& each) {
    return !each.value.empty() && each.value.find_first_not_of("0123456789") == std::string::npos;
}

std::string symbolOn(Player& player, std::string_view part) {
    for (const Drawn& each : player.drawn(part, "symbol")) {
        if (!isNumber(each)) return each.value;
    }
    player.fail(fmt::format("{} bears no symbol", part));
}

const Drawn& nearest(Player& player, const std::vector<Drawn>& marks, Vec2 pixel) {
    const auto found =
        std::ranges::min_element(marks, {}, [&](const Drawn& each) { return distance(each.pixel, pixel); });
    if (found == marks.end()) player.fail("there is nothing to read there");
    return *found;
}

void burnCrate(Player& player) {
    player.zoomTo("fireZoom");
    player.look("fire-slider");
    player.slide("sliderFire", 1);
    player.watch("fireDoor");
    player.look("crate");
    player.castSpell("magicHintFire", hx::GestureType::Fire);
    player.watch("woodDissolve");
    player.look("pin");
    player.take("pinPickup");
}

std::vector<std::set<int>> readRings(Player& player) {
    const auto hubs = player.drawnLeftToRight("boxClock", "hub");
    if (hubs.size() != 3) player.fail("the clock box does not show three rings");
    std::vector<std::set<int>> rings(hubs.size());
    for (const Drawn& lit : player.drawn("boxClock", "lit")) {
        const auto hub =
            std::ranges::min_element(hubs, {}, [&](const Drawn& each) { return distance(each.pixel, lit.pixel); });
        rings[hub - hubs.begin()].insert(static_cast<int>(lit.number()));
    }
    return rings;
}

int hand(Player& player) {
    return static_cast<int>(std::lround(player.see("pinPlaced").pose * segments)) % segments;
}

bool litNow(Player& player, int segment) {
    return player.see(fmt::format("revealCircle_{:02}", segment + 1)).shown;
}

/// The hand lights what it passes going round, and puts out what it passes going back, so a ring that is one run of
/// segments is laid by going back to the run's first segment, far enough that nothing else stays lit, and then on to
/// its last.
void paint(Player& player, const std::set<int>& ring) {
    int first = -1, last = -1;
    for (int k = 0; k < segments; ++k) {
        const bool lit = ring.contains(k);
        if (lit && !ring.contains((k + segments - 1) % segments)) first = k;
        if (lit && !ring.contains((k + 1) % segments)) last = k;
    }
    if (first < 0) player.fail("a ring is not one run of segments");
    const int from = hand(player);
    int back = (from - first + segments) % segments;
    // What lies outside the way back and outside the run would stay lit.
    for (int k = 0; k < segments; ++k) {
        const int behind = (from - k + segments) % segments;
        if (litNow(player, k) && behind > back && !ring.contains(k)) back += segments;
        if (back >= segments) break;
    }
    if (back > 0) player.turnBy("pinPlaced", -static_cast<float>(back) / segments);
    player.waitUntilStill("pinPlaced");
    const int ahead = (last - first + segments) % segments;
    if (ahead > 0) player.turnBy("pinPlaced", static_cast<float>(ahead) / segments);
    player.waitUntilStill("pinPlaced");
}

// The pin goes into the middle of the ring, and the three doors open on their rings.
void setPin(Player& player, Notes& notes) {
    player.zoomTo("clockZoom");
    player.look("clock-box");
    player.useItem("itemPin", "pinPlacedZoom");
    player.watch("pinPlaced");
    player.watch("hintDoors_1");
    player.look("rings");
    notes.rings = readRings(player);
}

// The door shuts on the ring that it showed.
void closeDoor(Player& player, const Notes& notes, int door) {
    player.zoomTo("clockZoom");
    paint(player, notes.rings.at(door));
    player.look(fmt::format("ring-{}", door + 1));
    player.watch(fmt::format("hintDoors_{}", door + 1));
}

void takeThirdTriangle(Player& player, Notes& notes) {
    player.zoomTo("clockZoom");
    player.watch("boxClock");
    player.look("cover");
    player.roll("doorBox", 1, {1, 0});
    player.watch("doorBox");
    player.look("third-triangle");
    notes.symbolOf["itemTri3"] = symbolOn(player, "triangle3");
    player.take("triangle3");
}

/// The network's tracks: a rail runs between two points when it lies half way between them and no nearer pair of
/// points shares its middle.
std::map<int, std::vector<int>> tracksOf(Player& player, const std::vector<Vec2>& points) {
    std::map<int, std::vector<int>> neighbours;
    for (const Drawn& rail : player.drawn("boxTriangle", "track")) {
        int bestA = -1, bestB = -1;
        float shortest = hx::infinity;
        for (int a = 0; a < std::ssize(points); ++a) {
            for (int b = a + 1; b < std::ssize(points); ++b) {
                const float gap = distance(points[a], points[b]);
                if (distance((points[a] + points[b]) / 2.0f, rail.pixel) > gap / 8 || gap >= shortest) continue;
                shortest = gap;
                bestA = a;
                bestB = b;
            }
        }
        if (bestA < 0) player.fail("a rail joins no two points");
        neighbours[bestA].push_back(bestB);
        neighbours[bestB].push_back(bestA);
    }
    return neighbours;
}

using Blocks = std::vector<int>;  // the point of each block

/// The fewest moves, each a block and the free point next to it that it goes to.
std::vector<std::pair<int, int>> blockMoves(Player& player, const Blocks& from, const Blocks& to,
                                            const std::map<int, std::vector<int>>& tracks) {
    std::map<Blocks, std::pair<Blocks, std::pair<int, int>>> came{{from, {from, {0, 0}}}};
    std::deque<Blocks> open{from};
    while (!open.empty() && !came.contains(to)) {
        const Blocks blocks = open.front();
        open.pop_front();
        for (int block = 0; block < std::ssize(blocks); ++block) {
            const auto next = tracks.find(blocks[block]);
            if (next == tracks.end()) continue;
            for (const int point : next->second) {
                if (std::ranges::find(blocks, point) != blocks.end()) continue;
                Blocks moved = blocks;
                moved[block] = point;
                if (came.emplace(moved, std::pair{blocks, std::pair{block, point}}).second) open.push_back(moved);
            }
        }
    }
    if (!came.contains(to)) player.fail("the blocks cannot reach their numbers");
    std::vector<std::pair<int, int>> moves;
    for (Blocks blocks = to; blocks != from; blocks = came.at(blocks).first) moves.push_back(came.at(blocks).second);
    std::ranges::reverse(moves);
    return moves;
}

// Each block goes to the point where its number is written on the board; they cannot pass one another.
void slideBlocks(Player& player) {
    player.zoomTo("triHintZoom");
    player.look("sliding-box");
    std::vector<Vec2> points;
    for (int point = 1; point <= 12; ++point)
        points.push_back(player.see(fmt::format("empSliders_{:02}", point)).pixel);
    const auto tracks = tracksOf(player, points);
    const auto pointNear = [&](Vec2 pixel) {
        return static_cast<int>(std::ranges::min_element(points, {}, [&](Vec2 each) { return distance(each, pixel); }) -
                                points.begin());
    };
    std::vector<Drawn> goals;
    for (const Drawn& each : player.drawn("boxTriangle", "symbol")) {
        if (isNumber(each) && each.on == "boxTriangle") goals.push_back(each);
    }
    Blocks start, home;
    std::vector<std::string> names;
    for (int block = 1; block <= 6; ++block) {
        const std::string name = fmt::format("sliders_{}", block);
        const auto numbers = player.drawn(name, "symbol");
        if (numbers.empty()) player.fail("a block bears no number");
        const auto goal = std::ranges::find(goals, numbers.front().value, &Drawn::value);
        if (goal == goals.end()) player.fail(fmt::format("no point bears the number of {}", name));
        names.push_back(name);
        start.push_back(pointNear(player.see(name).pixel));
        home.push_back(pointNear(goal->pixel));
    }
    // A block that goes on at once is led through its points in one stroke.
    std::vector<std::pair<int, std::vector<int>>> strokes;
    for (const auto& [block, point] : blockMoves(player, start, home, tracks)) {
        if (strokes.empty() || strokes.back().first != block) strokes.push_back({block, {}});
        strokes.back().second.push_back(point);
    }
    for (const auto& [block, way] : strokes) {
        std::vector<hx::play::Part> stations;
        for (const int point : way) stations.emplace_back(fmt::format("empSliders_{:02}", point + 1));
        player.lead(names[block], stations);
    }
    player.watch("boxTriangle");
}

// Uncovered, the picture shows the symbol of the triangle that each place of the lock takes, by its pips.
void uncoverLock(Player& player, Notes& notes) {
    player.zoomTo("triHintZoom");
    player.look("wood-cover");
    player.castSpell("castRevealZoom", hx::GestureType::Reveal);
    player.waitUntil(
        "the picture to be uncovered", [&] { return player.drawn("boxTriangle", "pips").size() == 3; }, 5);
    player.look("lock-picture");
    const auto pips = player.drawn("boxTriangle", "pips");
    for (const Drawn& each : player.drawn("boxTriangle", "symbol")) {
        if (isNumber(each)) continue;
        notes.placeOf[each.value] = static_cast<int>(nearest(player, pips, each.pixel).number());
    }
    if (notes.placeOf.size() != 3) player.fail("the picture does not show three triangles");
}

// The wheel's face nearest the eye is the one in its window: it is rolled a face at a time until it shows the code's.
void setWheels(Player& player, Notes& notes) {
    player.zoomTo("hintZoom");
    player.look("code");
    const auto code = player.drawnLeftToRight("wordHint", "symbol");
    if (code.size() != 4) player.fail("the code does not have four symbols");
    player.zoomTo("wheelsZoom");
    player.look("wheels");
    for (int wheel = 1; wheel <= 4; ++wheel) {
        const std::string letter = fmt::format("rotatorLetter_{}", wheel);
        const std::string name = player.see(letter).shown ? letter : fmt::format("rotatorNumber_{}", wheel);
        // Rolled a sixth at a time from where it stood.
        const float start = player.see(name).pose;
        for (int face = 0;; ++face) {
            std::vector<Drawn> faces = player.drawn(name, "symbol");
            std::ranges::sort(faces, {}, &Drawn::distance);
            if (faces.empty()) player.fail("the wheel shows nothing");
            if (faces.front().value == code[wheel - 1].value) break;
            if (face == 6) player.fail(fmt::format("wheel {} has no face {}", wheel, code[wheel - 1].value));
            player.roll(name, std::fmod(start + static_cast<float>(face + 1) / 6, 1.0f), {0, -1});
            player.waitUntilStill(name);
        }
    }
    player.watch("doorTri2");
    player.look("second-triangle");
    notes.symbolOf["itemTri2"] = symbolOn(player, "triangle2");
    player.take("triangle2");
}

/// The place of the lock that bears these pips, as its touch area lies nearest to them.
std::string placeArea(Player& player, int pips) {
    const auto marks = player.drawn("wheelLock", "pips");
    const auto mark = std::ranges::find_if(marks, [&](const Drawn& each) { return each.number() == pips; });
    if (mark == marks.end()) player.fail(fmt::format("no place of the lock has {} pips", pips));
    std::string area;
    float best = hx::infinity;
    for (int place = 1; place <= 3; ++place) {
        const std::string name = fmt::format("spot{}Zoom", place);
        if (const float away = distance(player.see(name).pixel, mark->pixel); away < best) {
            best = away;
            area = name;
        }
    }
    return area;
}

// The triangle in the lock is taken out; then each goes into the place that the picture gives its symbol, and the lock
// is turned back to its mark.
void fillLock(Player& player, Notes& notes) {
    player.zoomTo("atomZoom");
    player.look("lock");
    const auto pips = player.drawn("wheelLock", "pips");
    for (const Drawn& each : player.drawn("wheelLock", "symbol")) {
        if (isNumber(each)) continue;
        const int place = static_cast<int>(nearest(player, pips, each.pixel).number());
        if (notes.placeOf.at(each.value) == place) continue;
        std::set<std::string> held;
        for (const char* item : triangleItems) {
            if (player.see(item).shown) held.insert(item);
        }
        player.tap(placeArea(player, place));
        player.wait(0.5f);
        for (const char* item : triangleItems) {
            if (!held.contains(item) && player.see(item).shown) notes.symbolOf[item] = each.value;
        }
    }
    for (const auto& [item, symbol] : notes.symbolOf) {
        if (!player.see(item).shown) continue;
        player.useItem(item, placeArea(player, notes.placeOf.at(symbol)));
        player.wait(0.8f);
    }
    player.look("lock-filled");
    if (player.see("wheelLock").pose > 0.001f) player.turnTo("wheelLock", 0);
    player.watch("atomBox");
}

void takeKey(Player& player) {
    player.zoomTo("atomZoom");
    player.watch("keyGate_1");
    player.look("key");
    player.take("Key");
    // The gates' niche once the key has gone up into the bar.
    player.look("key-taken");
}

void takeGems(Player& player) {
    player.zoomTo("hintZoom");
    player.takeGem("gem1");

    player.takeGem("gem2Zoom", "gem2", "gem2Door", [&] { player.roll("gem2Door", 1, {0, -1}); });
    player.takeGem("gem3Zoom", "gem3", "gem3Door", [&] { player.roll("gem3Door", 1, {1, 0}); });
}

}  // namespace

HX_SOLUTION(Level13) {
    Notes notes;
    player.puzzle(0, [&] { burnCrate(player); });
    player.puzzle(1, [&] {
        setPin(player, notes);
        closeDoor(player, notes, 0);
    });
    player.puzzle(2, [&] { closeDoor(player, notes, 1); });
    player.puzzle(3, [&] { closeDoor(player, notes, 2); });
    player.puzzle(4, [&] { takeThirdTriangle(player, notes); });
    player.puzzle(5, [&] {
        slideBlocks(player);
        uncoverLock(player, notes);
    });
    player.puzzle(6, [&] { setWheels(player, notes); });
    player.puzzle(7, [&] { fillLock(player, notes); });
    takeKey(player);
    takeGems(player);
    player.readNote();
    // The road on the hidden door is drawn from its corner 1 on to its end.
    player.takeSecretIngredient("salamanderSkin", "empHidden", false);
    player.openCage();
}
