#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "LevelBase26Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Player;
using Parts = hx::LevelBase26Parts;

constexpr float stepTurns = 0.32f;  // a little more than the turn that makes one step
constexpr float movedPixels = 4;

float dot2(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

const Vec2 left{-1, 0}, right{1, 0}, up{0, 1}, down{0, -1};

/// The maze as a player steers it: the piece is watched, and which way a rotator sends it is found by trying.
class Steering {
public:
    explicit Steering(Player& player) : player(player) {}

    /// Where the piece stands on the screen, from a part of its board: the view may move between two looks.
    Vec2 piece(const std::string& from) const {
        const Vec2 anchor = player.see(from).pixel;
        const Vec2 at = player.see("playerSlide").pixel;
        return {at.x - anchor.x, at.y - anchor.y};
    }

    /// Steps the piece `count` times along the screen direction with the rotator, checking that it moves each time.
    /// Rotators of the same `kind` (the plate beside them shows it) send the piece the same way for the same turn.
    void step(const std::string& rotator, const std::string& kind, Vec2 way, int count = 1) {
        for (int k = 0; k < count; ++k) {
            const Vec2 moved = stepOnce(rotator, kind, way);
            if (dot2(moved, way) < movedPixels) player.fail(rotator + " does not move the piece that way");
        }
    }

    /// A step into something that does not let the piece pass, such as a barrier: the piece stays.
    void push(const std::string& rotator, const std::string& kind, Vec2 way) {
        const Vec2 moved = stepOnce(rotator, kind, way);
        if (std::hypot(moved.x, moved.y) > movedPixels) player.fail("the piece passed where it should be stopped");
    }

    /// A step that takes the piece onto another board, or onto a cell that sends the camera elsewhere: the view
    /// moves, so the piece is not measured.
    void cross(const std::string& rotator, const std::string& kind, Vec2 way) {
        const auto known = clockwiseWay.find(kind);
        if (known == clockwiseWay.end()) player.fail("the way of " + rotator + " is not known yet");
        turn(rotator, dot2(known->second, way) > 0);
        player.waitForCamera();
        player.wait(0.5f);
    }

    /// Casts Force at the board until the piece has slid the wanted way along its column.
    void slide(Vec2 way) {
        for (int cast = 0; cast < 2; ++cast) {
            const Vec2 before = piece("RotatorsCtrl_0");
            player.castSpell("castSpell_2", hx::GestureType::Force);
            player.wait(1.2f);
            const Vec2 moved = piece("RotatorsCtrl_0") - before;
            if (dot2(moved, way) > movedPixels) return;
        }
        player.fail("Force does not slide the piece that way");
    }

private:
    Vec2 turn(const std::string& rotator, bool clockwise) {
        const Vec2 before = piece(rotator);
        player.grab(rotator);
        player.circle(rotator, clockwise ? stepTurns : -stepTurns, 0.5f);
        player.release();
        player.wait(0.5f);
        return piece(rotator) - before;
    }

    Vec2 stepOnce(const std::string& rotator, const std::string& kind, Vec2 way) {
        if (const auto known = clockwiseWay.find(kind); known != clockwiseWay.end()) {
            return turn(rotator, dot2(known->second, way) > 0);
        }
        // The first time, one way and then the other: the way in which the piece moves is what a clockwise turn does.
        for (const bool clockwise : {true, false}) {
            const Vec2 moved = turn(rotator, clockwise);
            if (std::hypot(moved.x, moved.y) < movedPixels) continue;
            clockwiseWay[kind] = clockwise ? moved : Vec2(-moved.x, -moved.y);
            if (dot2(moved, way) > 0) return moved;
            // It went back: come again, and go the other way.
            turn(rotator, !clockwise);
            return turn(rotator, !clockwise);
        }
        player.fail(rotator + " moves the piece neither way");
    }

    Player& player;
    std::map<std::string, Vec2> clockwiseWay;
};

// Each gear slides along its groove to the golden outline that bears its numeral.
void placeGears(Player& player) {
    player.zoomTo("BoxClick2");
    player.waitForCamera();
    player.look("gears");
    std::vector<hx::play::Drawn> outlines;
    for (const auto& door : Parts::BoxOneSliderDoors_List) {
        for (const auto& each : player.drawnLeftToRight(door, "symbol")) outlines.push_back(each);
    }
    for (const auto& gear : Parts::GearsBoxOne_List) {
        const auto mark = player.drawn(gear, "symbol");
        if (mark.empty()) player.fail(std::string(gear) + " shows no numeral");
        const auto goal =
            std::ranges::find_if(outlines, [&](const hx::play::Drawn& each) { return each.value == mark[0].value; });
        if (goal == outlines.end()) player.fail("no outline bears the numeral " + mark[0].value);
        player.grab(gear);
        player.fingerGlide(goal->pixel, 0.6f);
        player.release();
        player.wait(0.3f);
    }
    player.watch("BoxOneSliderDoors_1");
    player.take("GearPickup");
}

// The gear goes on its place; both gears are pushed home along their grooves, and the handle turns them through.
void turnGears(Player& player) {
    player.zoomTo("BoxClick1");
    player.waitForCamera();
    player.useItem("itemGear", "GearPlaceArea");
    player.watch("GearPlace");
    player.watch("rotOne");
    player.slide("GearPlace", 1);
    player.slide("Gear1", 1);
    player.look("pushed");
    // The handle turns the gears one way only: found by trying, and kept up until the box moves.
    for (const float way : {1.0f, -1.0f}) {
        const float before = player.see("Gear1").pose;
        player.grab("rotOne");
        player.circle("rotOne", way * 0.4f, 0.8f);
        const bool turns = player.see("Gear1").pose != before;
        if (turns) player.circle("rotOne", way * 1.2f, 2);
        player.release();
        if (turns) break;
    }
    player.watch("Box1");
    player.take("playerSliderPickup");
}

}  // namespace

HX_SOLUTION(Level26) {
    Steering maze(player);
    player.puzzle(0, [&] { placeGears(player); });
    player.puzzle(1, [&] { turnGears(player); });
    // Written out: the way through each board is read from its drawn grooves.
    player.puzzle(2, [&] {
        player.zoomTo("BoxClick2");
        player.waitForCamera();
        player.look("first-board");
        maze.step("RotatorsCtrl_6", "rows", left, 3);
        maze.step("RotatorsCtrl_5", "columns", down, 3);
        maze.step("RotatorsCtrl_6", "rows", right, 2);
        maze.cross("RotatorsCtrl_6", "rows", right);
        player.look("spell");
    });
    player.puzzle(3, [&] {
        player.castSpell("castSpell_1", hx::GestureType::Reveal);
        player.wait(2);
        player.look("bridge");
        maze.step("RotatorsCtrl_7", "rows", right, 2);
        maze.cross("RotatorsCtrl_7", "rows", right);
    });
    // Written out: the third board is crossed by its tilts; the blocker stops the slide below the exit.
    player.puzzle(4, [&] {
        player.look("third-board");
        maze.slide(up);
        maze.step("RotatorsCtrl_0", "rows", right, 2);
        maze.slide(down);
        maze.step("RotatorsCtrl_0", "rows", right);
        player.watch("playerSlide");
        maze.step("RotatorsCtrl_0", "rows", left);
        player.useItem("itemSlider", "EmpBox3_13");
        maze.slide(up);
        maze.push("RotatorsCtrl_0", "rows", right);
        player.watch("PathBlock1");
    });
    // Written out: a charge for each barrier of the fifth board, fetched from the third.
    player.puzzle(5, [&] {
        const auto charge = [&] {
            maze.slide(down);
            maze.step("RotatorsCtrl_0", "rows", right);
            player.watch("playerSlide");
            maze.step("RotatorsCtrl_0", "rows", left);
            maze.slide(up);
            maze.step("RotatorsCtrl_0", "rows", right);
            maze.cross("RotatorsCtrl_0", "rows", right);
            maze.step("RotatorsCtrl_1", "rows", right, 2);
            maze.cross("RotatorsCtrl_1", "rows", right);
        };
        charge();
        player.look("fifth-board");
        maze.step("RotatorsCtrl_3", "rows", right, 3);
        maze.step("RotatorsCtrl_2", "fifth columns", down);
        maze.step("RotatorsCtrl_2", "fifth columns", up);
        maze.step("RotatorsCtrl_3", "rows", left);
        maze.push("RotatorsCtrl_2", "fifth columns", up);
        player.watch("PathBlock2");
        maze.cross("RotatorsCtrl_2", "fifth columns", up);
        player.takeGem("gem3");
        player.zoomTo("BoxClick4");
        player.waitForCamera();
        maze.step("RotatorsCtrl_2", "fifth columns", down);
        maze.step("RotatorsCtrl_3", "rows", left, 2);
        maze.cross("RotatorsCtrl_3", "rows", left);
        maze.step("RotatorsCtrl_1", "rows", left, 2);
        maze.cross("RotatorsCtrl_1", "rows", left);
        maze.step("RotatorsCtrl_0", "rows", left);
        charge();
        maze.step("RotatorsCtrl_3", "rows", right, 3);
        maze.step("RotatorsCtrl_2", "fifth columns", down, 3);
        maze.step("RotatorsCtrl_3", "rows", left);
        maze.push("RotatorsCtrl_3", "rows", left);
        player.watch("PathBlock3");
        maze.step("RotatorsCtrl_3", "rows", left);
        maze.cross("RotatorsCtrl_2", "fifth columns", up);
        player.watch("KeyDoors");
        player.take("Key");
    });
    player.zoomTo("gem1Zoom");
    player.takeGem("gem1");
    player.takeGem("gem2Zoom", "gem2", "GemDoors2", [&] { player.turnTo("GemDoors2", 0.6f); });
    player.readNote();
    player.openCage();
}
