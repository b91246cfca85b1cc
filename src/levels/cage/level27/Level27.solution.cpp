#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "LevelBase27Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::play::Player;
using Parts = hx::LevelBase27Parts;

constexpr float drumFace = 0.25f;  // the drum is square: a quarter turn brings the next face round

/// What a symbol of the lock asks: the shape of a band, and the pips of the face that must stand in front.
struct LockSymbol {
    std::string shape;
    int pips;
};

LockSymbol readSymbol(Player& player, std::string_view symbol) {
    const auto shapes = player.drawn(symbol, "shape");
    const auto pips = player.drawn(symbol, "pips");
    if (shapes.empty() || pips.empty()) player.fail(std::string(symbol) + " shows no shape and pips");
    return {shapes.front().value, static_cast<int>(pips.front().number())};
}

/// The pips on the drum's face that stands in front: the one seen level with the drum's axle.
int frontPips(Player& player) {
    const auto faces = player.drawn("CylinderLeft", "pips");
    if (faces.empty()) player.fail("the drum shows no face");
    const float axle = player.see("CylinderLeft").pixel.y;
    const hx::play::Drawn* front = &faces.front();
    for (const auto& face : faces) {
        if (std::abs(face.pixel.y - axle) < std::abs(front->pixel.y - axle)) front = &face;
    }
    return static_cast<int>(front->number());
}

/// Turns the drum a face at a time until the face with these pips stands in front.
void bringFace(Player& player, int pips) {
    for (int turn = 0; turn < 5; ++turn) {
        if (frontPips(player) == pips) return;
        const float at = player.see("CylinderLeft").pose + drumFace;
        player.roll("CylinderLeft", at - std::floor(at));
        player.wait(1);
    }
    player.fail("no face of the drum shows " + std::to_string(pips) + " pips");
}

/// The touch area of the band whose button bears the shape: the one that lies over the button. Only one band may bear
/// it.
std::string_view bandOf(Player& player, const std::string& shape) {
    std::string_view bearer;
    for (std::string_view button : {Parts::BoxBtn, Parts::CircleLeftBtn, Parts::TriangleBtn}) {
        for (const auto& drawn : player.drawn(button, "shape")) {
            if (drawn.value != shape) continue;
            if (!bearer.empty() && bearer != button) player.fail("two bands bear a " + shape);
            bearer = button;
        }
    }
    if (bearer.empty()) player.fail("no band bears a " + shape);
    const hx::Vec2 at = player.see(bearer).pixel;
    std::string_view nearest;
    float best = 1e9f;
    for (std::string_view area : {Parts::cubeArea, Parts::circleArea, Parts::triangleArea}) {
        const hx::Vec2 there = player.see(area).pixel;
        const float away = std::hypot(there.x - at.x, there.y - at.y);
        if (away < best) {
            best = away;
            nearest = area;
        }
    }
    return nearest;
}

/// Clears symbols one by one: each is read, its face turned to the front, and its band pressed.
void clearSymbols(Player& player, std::initializer_list<std::string_view> symbols) {
    for (std::string_view symbol : symbols) {
        const LockSymbol wanted = readSymbol(player, symbol);
        bringFace(player, wanted.pips);
        player.tap(bandOf(player, wanted.shape));
        player.wait(1);
        if (player.see(symbol).shown && player.see(symbol).pose < 0.5f) {
            player.fail(std::string(symbol) + " did not clear at " + std::to_string(player.see("CylinderLeft").pose) +
                        " showing " + std::to_string(frontPips(player)));
        }
    }
}

/// Slides the plate to each of its places, reads the two knob faces that its mark shows there, and sets the knobs
/// below it to them.
void setKnobs(Player& player) {
    const std::vector<std::string_view> knobs(Parts::BoxOneRotator_List.begin(), Parts::BoxOneRotator_List.end());
    for (std::string_view place : Parts::EmpBoxOne_List) {
        const hx::Vec2 plate = player.see("Plate").pixel, there = player.see(place).pixel;
        if (std::hypot(plate.x - there.x, plate.y - there.y) > 4) player.dragThrough("Plate", {place});
        player.wait(1.5f);
        std::vector<hx::play::Drawn> marks;
        for (const auto& mark : player.drawn("Plate", "mark")) {
            // The marks of the other places have dissolved away.
            if (player.see(mark.on).shown && player.see(mark.on).pose < 0.5f) marks.push_back(mark);
        }
        if (marks.size() != 2) {
            std::string seen;
            for (const auto& mark : player.drawn("Plate", "mark")) {
                seen += mark.on + ":" + mark.value + ":" + std::to_string(player.see(mark.on).pose) + " ";
            }
            player.fail("the plate does not show two knob faces: " + seen);
        }
        if (place == Parts::EmpBoxOne_List[1]) player.look("second-place");
        // The upper mark is for the upper row of knobs, the lower for the lower.
        const float plateY = player.see("Plate").pixel.y;
        const float rowsMiddle = (player.see(knobs[0]).pixel.y + player.see(knobs[1]).pixel.y) / 2;
        for (const auto& mark : marks) {
            // The knob under the mark: the nearest across, in its own row.
            std::string_view under;
            float best = 1e9f;
            for (std::string_view knob : knobs) {
                const hx::Vec2 at = player.see(knob).pixel;
                const float across = std::abs(at.x - mark.pixel.x);
                const bool sameRow = (mark.pixel.y > plateY) == (at.y > rowsMiddle);
                if (across < best && sameRow) {
                    best = across;
                    under = knob;
                }
            }
            if (under.empty()) player.fail("no knob stands under the mark");
            const auto stopsDrawn = player.drawn(under, "stops");
            if (stopsDrawn.empty()) player.fail(std::string(under) + " shows no stops");
            const float stops = stopsDrawn.front().number();
            player.turnTo(under, mark.number() / stops);
            player.wait(0.5f);
        }
        if (place == Parts::EmpBoxOne_List.front()) player.look("first-knobs");
    }
}

/// Points on the screen and the lines drawn between them, as the eye takes them in: each line bears a mark in its
/// middle.
struct Lines {
    std::vector<std::string_view> names;
    std::vector<hx::Vec2> pixels;
    std::vector<std::vector<int>> links;

    int nearest(hx::Vec2 pixel) const {
        return static_cast<int>(std::ranges::min_element(pixels, {}, [&](hx::Vec2 at) { return distance(at, pixel); }) -
                                pixels.begin());
    }
};

template <size_t count>
Lines readLines(Player& player, const std::array<std::string_view, count>& points, std::string_view board) {
    Lines lines{.names = {points.begin(), points.end()}};
    for (const std::string_view point : points) {
        const auto seen = player.see(point);
        if (!seen.shown) player.fail(std::string(point) + " is not in sight");
        lines.pixels.push_back(seen.pixel);
    }
    const int size = static_cast<int>(count);
    float shortest = 1e9f;
    for (int a = 0; a < size; ++a) {
        for (int b = a + 1; b < size; ++b) shortest = std::min(shortest, distance(lines.pixels[a], lines.pixels[b]));
    }
    lines.links.resize(count);
    for (const auto& mark : player.drawn(board, "link")) {
        // Of the pairs whose middle lies on the mark, the line joins the nearest two.
        int one = -1, other = -1;
        for (int a = 0; a < size; ++a) {
            for (int b = a + 1; b < size; ++b) {
                const hx::Vec2 middle = (lines.pixels[a] + lines.pixels[b]) * 0.5f;
                if (distance(middle, mark.pixel) > shortest * 0.15f) continue;
                const float length = distance(lines.pixels[a], lines.pixels[b]);
                if (one < 0 || length < distance(lines.pixels[one], lines.pixels[other])) one = a, other = b;
            }
        }
        if (one < 0) player.fail("a line's mark lies between no two points");
        lines.links[one].push_back(other);
        lines.links[other].push_back(one);
    }
    return lines;
}

/// The points that lead from one to the other along the lines, the first left out; fails where none do.
std::vector<hx::play::Part> wayAlong(Player& player, const Lines& lines, int from, int to) {
    std::vector<int> cameFrom(lines.pixels.size(), -1);
    std::vector<int> queue{from};
    cameFrom[from] = from;
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const int there : lines.links[queue[next]]) {
            if (cameFrom[there] >= 0) continue;
            cameFrom[there] = queue[next];
            queue.push_back(there);
        }
    }
    if (cameFrom[to] < 0) player.fail("no line leads there");
    std::vector<hx::play::Part> way;
    for (int at = to; at != from; at = cameFrom[at]) way.emplace_back(lines.names[at]);
    std::ranges::reverse(way);
    return way;
}

/// Leads the case along its groove to the star that lies at one of the groove's points.
void leadCaseToStar(Player& player) {
    const Lines groove = readLines(player, Parts::EmpHandle_List, "HandleGroove");
    const auto stars = player.drawn("HandleGroove", "star");
    if (stars.empty()) player.fail("the groove shows no star");
    // Another star stands over the doors that it opens, away from the groove.
    const auto offGroove = [&](const hx::play::Drawn& star) {
        return distance(groove.pixels[groove.nearest(star.pixel)], star.pixel);
    };
    const int goal = groove.nearest(std::ranges::min(stars, {}, offGroove).pixel);
    const int start = groove.nearest(player.see("PinCase").pixel);
    player.lead("PinCase", wayAlong(player, groove, start, goal));
}

/// Slides the pieces of box 2, one point at a time and never onto a point that another holds, until each stands on
/// the point whose letter it bears: the fewest steps, found by a search over where the six stand.
void slidePiecesHome(Player& player) {
    const Lines board = readLines(player, Parts::EmpPuzzleBox_List, "Box2Puzzle");
    std::map<std::string, int> home;
    for (const auto& goal : player.drawn("Box2Puzzle", "goal")) {
        if (home.contains(goal.value)) player.fail("two points are marked " + goal.value);
        home[goal.value] = board.nearest(goal.pixel);
    }
    constexpr size_t pieces = Parts::PiecePlate_List.size();
    // Where each piece stands, four bits for each.
    using Places = std::uint32_t;
    const auto placeOf = [](Places places, size_t piece) { return static_cast<int>(places >> (4 * piece) & 15); };
    Places start = 0, wanted = 0;
    for (size_t k = 0; k < pieces; ++k) {
        const std::string_view piece = Parts::PiecePlate_List[k];
        const auto letters = player.drawn(piece, "symbol");
        if (letters.empty()) player.fail(std::string(piece) + " bears no letter");
        const auto there = home.find(letters.front().value);
        if (there == home.end()) player.fail("no point is marked " + letters.front().value);
        start |= static_cast<Places>(board.nearest(player.see(piece).pixel)) << (4 * k);
        wanted |= static_cast<Places>(there->second) << (4 * k);
    }
    // For each arrangement reached, the one before it and the piece that moved.
    std::unordered_map<Places, std::pair<Places, size_t>> cameFrom{{start, {start, pieces}}};
    std::vector<Places> queue{start};
    for (size_t next = 0; next < queue.size() && !cameFrom.contains(wanted); ++next) {
        const Places places = queue[next];
        for (size_t k = 0; k < pieces; ++k) {
            for (const int to : board.links[placeOf(places, k)]) {
                bool held = false;
                for (size_t other = 0; other < pieces; ++other) held = held || placeOf(places, other) == to;
                if (held) continue;
                const Places after = (places & ~(Places{15} << (4 * k))) | static_cast<Places>(to) << (4 * k);
                if (cameFrom.try_emplace(after, places, k).second) queue.push_back(after);
            }
        }
    }
    if (!cameFrom.contains(wanted)) player.fail("no slides bring every piece to its letter");
    std::vector<std::pair<size_t, int>> steps;
    for (Places at = wanted; at != start; at = cameFrom.at(at).first) {
        const size_t piece = cameFrom.at(at).second;
        steps.emplace_back(piece, placeOf(at, piece));
    }
    std::ranges::reverse(steps);
    // A piece's steps in a row are one drag.
    for (size_t first = 0; first < steps.size();) {
        std::vector<hx::play::Part> way;
        size_t last = first;
        for (; last < steps.size() && steps[last].first == steps[first].first; ++last) {
            way.emplace_back(board.names[steps[last].second]);
        }
        player.lead(Parts::PiecePlate_List[steps[first].first], way);
        if (first == 0) player.look("first-slide");
        first = last;
    }
}

}  // namespace

HX_SOLUTION(Level27) {
    player.puzzle(0, [&] {
        player.zoomTo("Box4Zoom");
        player.waitForCamera();
        player.look("cylinder");
        // A short turn carries each door open, and a turn back past its middle lets it fall shut.
        player.turnTo("CircularDoorsL", 0.3f);
        player.turnTo("CircularDoorsR", 0.3f);
        player.wait(1);
        player.take("TokenPickup");
        player.turnTo("CircularDoorsL", 0.7f);
        player.turnTo("CircularDoorsR", 0.7f);
        player.wait(1);
        player.useItem("itemToken", "TokenPlace");
        player.waitUntil("the half door", [&] { return player.see("CircularHalfDoor").pose > 0.99f; });
        player.look("pin-bared");
        player.take("PinPickup");
    });
    player.puzzle(1, [&] {
        player.zoomTo("Box3Zoom");
        player.waitForCamera();
        player.useItem("itemPin", "pinPlace");
        player.wait(1);
        player.look("mirror");
        leadCaseToStar(player);
        player.wait(1.5f);
        player.take("PiecePlate_Pickup_3");
        player.wait(0.6f);
        player.look("box3-turning");
        player.wait(1.4f);
        player.castSpell("Box3MagicArea", hx::GestureType::Reveal);
        player.wait(1);
    });
    player.puzzle(2, [&] {
        player.zoomTo("Box1Zoom");
        player.waitForCamera();
        player.look("lock");
        clearSymbols(player, {Parts::Hints1_1});
        player.look("first-cleared");
        clearSymbols(player, {Parts::Hints1_2, Parts::Hints1_3});
        player.look("lock-cleared");
        player.wait(0.6f);
        player.look("box1-turning");
        player.wait(1.4f);
    });
    player.puzzle(3, [&] {
        player.look("knobs");
        setKnobs(player);
        player.wait(0.3f);
        player.look("knobs-set");
        player.waitUntil("box 1 to turn back", [&] { return player.see("Box1").pose < 0.05f; });
        player.wait(0.5f);
    });
    player.puzzle(4, [&] {
        player.castSpell("MagicReveal", hx::GestureType::Reveal);
        player.wait(1.5f);
        player.look("second-lock");
        clearSymbols(player, {Parts::Hints2a_1, Parts::Hints2a_2, Parts::Hints2b_1, Parts::Hints2b_2, Parts::Hints2c_1,
                              Parts::Hints2c_2});
        player.wait(1.5f);
        player.take("PiecePlatePickup1");
    });
    player.puzzle(5, [&] {
        player.zoomTo("Box2Zoom");
        player.waitForCamera();
        player.useItem("itemPlate1", "Box2Placement");
        player.useItem("itemPlate3", "Box2Placement");
        player.wait(1.5f);
        player.look("network");
        slidePiecesHome(player);
        player.waitUntil("box 2 to turn", [&] { return player.see("KeyPickup").shown; });
        player.wait(1);
        player.take("KeyPickup");
    });
    player.zoomTo("gem1Zoom");
    player.takeGem("gem1");
    // Turned in two goes, as its hatch slides aside while it turns.
    player.takeGem("gem2Zoom", "gem2", "GemDoors2", [&] {
        player.turnTo("GemDoors2", 0.3f);
        player.turnTo("GemDoors2", 0.7f);
    });
    player.takeGem("gem3Zoom", "gem3", "gem3Door", [&] { player.tap("gem3Door"); });
    player.openCage();
}
