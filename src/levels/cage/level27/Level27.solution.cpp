#include <cmath>
#include <string>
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

/// Points of a family numbered with two digits, in the order given.
std::vector<hx::play::Part> points(std::string_view family, std::initializer_list<int> numbers) {
    std::vector<hx::play::Part> named;
    for (const int number : numbers) {
        named.emplace_back(std::string(family) + (number < 10 ? "0" : "") + std::to_string(number));
    }
    return named;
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
        player.waitUntil("the half door", [&] { return player.see("CircularHalfDoor").pose > 0.6f; });
        player.take("PinPickup");
    });
    // Written out: the case follows its groove from where it stands to the star.
    player.puzzle(1, [&] {
        player.zoomTo("Box3Zoom");
        player.waitForCamera();
        player.useItem("itemPin", "pinPlace");
        player.wait(1);
        player.look("mirror");
        player.lead("PinCase", points("EmpHandle_", {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
        player.wait(1.5f);
        player.take("PiecePlate_Pickup_3");
        player.wait(2);
        player.castSpell("Box3MagicArea", hx::GestureType::Reveal);
        player.wait(1);
    });
    player.puzzle(2, [&] {
        player.zoomTo("Box1Zoom");
        player.waitForCamera();
        player.look("lock");
        clearSymbols(player, {Parts::Hints1_1, Parts::Hints1_2, Parts::Hints1_3});
        player.wait(2);
    });
    player.puzzle(3, [&] {
        player.look("knobs");
        setKnobs(player);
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
    // Written out: each piece parks on the ring while the one that wants its spoke goes round.
    player.puzzle(5, [&] {
        player.zoomTo("Box2Zoom");
        player.waitForCamera();
        player.useItem("itemPlate1", "Box2Placement");
        player.useItem("itemPlate3", "Box2Placement");
        player.wait(1.5f);
        player.look("network");
        player.lead("PiecePlate_4", points("EmpPuzzleBox_", {0, 5, 4, 3}));
        player.lead("PiecePlate_0", points("EmpPuzzleBox_", {1, 0, 7}));
        player.lead("PiecePlate_2", points("EmpPuzzleBox_", {2, 1, 8}));
        player.lead("PiecePlate_4", points("EmpPuzzleBox_", {2, 9}));
        player.lead("PiecePlate_3", points("EmpPuzzleBox_", {3, 2}));
        player.lead("PiecePlate_1", points("EmpPuzzleBox_", {5, 4, 3, 10}));
        player.lead("PiecePlate_3", points("EmpPuzzleBox_", {1, 0, 5, 6}));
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
