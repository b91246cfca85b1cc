/*
 * Plays right and wrong moves on the three puzzles of Level101: a lever that must rest on its
 * stops for set counts, plates that slide back after a time, and a tile swiped along a route.
 * Helpers build the moves, and isOut and standsOn add checks between them, so inTurn can test a
 * state halfway through a row. The number that ends a row is the expected progress, with 1 for
 * solved.
 */
#include "engine/scene/SceneObject.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Rests the lever on each stop for so many counts, in turn: for half a count more, so that it is not near the next.
Moves rests(std::vector<std::pair<int, int>> stops) {
    // A slide reaches the stop this long before it settles.
    constexpr float settling = 0.7f, count = 0.7f;
    return [=](Player& p) {
        for (const auto& [stop, counts] : stops) {
            p.slide("p30Lever", static_cast<float>(stop) / 3);
            // The settling time already counts as rest, so it is taken off: one count waits 1.5 *
            // 0.7 - 0.7 = 0.35 seconds, 1.05 in all. A count of 0 would make the wait negative.
            p.wait((static_cast<float>(counts) + 0.5f) * count - settling);
        }
        // A solved puzzle keeps its lever.
        if (Part("p30Lever")->usable) p.slide("p30Lever", 0);
    };
}

TEST(DwellCounters, InOrderStringsFillOneAfterAnother) {
    // Stops 3, 1 and 2 want 1, 2 and 3 counts in that order, six in all. Resting three counts on
    // stop 3 fills its string, empties it on the second count and fills it again, hence 1 / 6.
    checkMoves("Level101", 0,
               {{"the first string", rests({{3, 1}}), 1 / 6.0f},
                {"a string before its turn", rests({{1, 2}, {2, 1}}), 0},
                {"one count too many", rests({{3, 2}}), 0},
                {"and it counts on from nothing", rests({{3, 3}}), 1 / 6.0f},
                {"too many on the second string puts out the first", rests({{3, 1}, {1, 3}}), 0},
                {"the third before the second is full", rests({{3, 1}, {1, 1}, {2, 1}}), 2 / 6.0f},
                {"in order", rests({{3, 1}, {1, 2}, {2, 3}}), 1}});
}

/// Drags the plate out to the point and keeps hold of it there, so that it was held for that long in all.
Moves holdOut(int plate, int point, float seconds) {
    return [=](Player& p) {
        const auto pixelOf = [](const Part& part) { return sight::pixelOf(part->gameObject->position()); };
        p.grab(Part("p74_BigPlate", plate));
        // The finger seldom grabs the plate at its centre. Keeping this offset from the plate's
        // home brings the plate itself, not the finger, onto the point.
        const Vec2 grip = p.fingerPosition() - pixelOf(Part("p74_PlateLoc4"));
        p.fingerGlide(pixelOf(Part("p74_PlateLoc", point)) + grip, 0.5f);
        // The glide took half a second of the hold, so seconds must be at least 0.5.
        p.wait(seconds - 0.5f);
        p.release();
    };
}

Moves isOut(int plate, bool out) {
    return [=](Player&) {
        const float away = distance(Part("p74_BigPlate", plate)->gameObject->position(),
                                    Part("p74_PlateLoc4")->gameObject->position());
        EXPECT_EQ(away > 0.05f, out) << plate;
    };
}

TEST(LinkedPlates, StayOutThriceAsLongAsTheyWereHeldAndUncoverTheButton) {
    // The holds shrink because earlier plates must outlast later ones. Plate 0, held for 6
    // seconds, stays out for 18, while the other four holds take 12; plate 4 needs only the 4.5
    // seconds that its 1.5 give.
    const Moves allOut =
        inTurn({holdOut(0, 0, 6), holdOut(1, 3, 4.5f), holdOut(2, 2, 3.5f), holdOut(3, 1, 2.5f), holdOut(4, 0, 1.5f)});
    checkMoves(
        "Level101", 1,
        {{"a short hold", inTurn({holdOut(0, 0, 0.8f), waits(1), isOut(0, true), waits(2.5f), isOut(0, false)}), 0},
         {"a long hold", inTurn({holdOut(1, 3, 2), waits(5), isOut(1, true), waits(2.5f), isOut(1, false)}), 0},
         {"two on one arm", inTurn({holdOut(0, 2, 2), holdOut(1, 2, 2), isOut(0, true), isOut(1, true)}), 0},
         {"held too briefly, the first is home before the last is out",
          inTurn({holdOut(0, 0, 1), holdOut(1, 3, 1), holdOut(2, 2, 1), holdOut(3, 1, 1), holdOut(4, 0, 1),
                  isOut(0, false), isOut(4, true)}),
          0},
         {"all out, and the button", inTurn({allOut, tap("p74_Button0")}), 1}});
}

Moves standsOn(int cell) {
    return [=](Player&) {
        EXPECT_LT(
            distance(Part("p141Tile0")->gameObject->localPosition(), Part("p141Tile", cell)->originalLocalPosition),
            0.001f);
        // Exactly one symbol may be at 0, the one under the tile; the other eight must be at 1.
        for (int mark = 0; mark < 9; ++mark) EXPECT_EQ(Part("p141Symbol", mark)->current, mark == cell ? 0 : 1) << mark;
    };
}

TEST(SwipedRoute, WalksTheRouteFromEitherEndWithoutAWrongStep) {
    const Moves fromAnotherSide = [](Player& p) {
        p.zoomTo("DSide");
        p.swipe("D");
    };
    // Cells count in rows of three from 0, where the tile starts. The route is 2, 5, 4, 3 or the
    // reverse: DRRU walks 3, 4, 5, 2. In ULD the edge refuses U and L, so only cell 3 counts, one
    // of four.
    checkMoves("Level101", 2,
               {{"one way", swipes("RRDLL"), 1},
                {"the other way", inTurn({swipes("DRRU"), standsOn(2)}), 1},
                {"against the edge", inTurn({swipes("ULD"), standsOn(3)}), 0.25f},
                {"three of four", swipes("DRR"), 0.75f},
                {"a step off the route starts over", inTurn({swipes("DRRD"), standsOn(8)}), 0},
                {"a step back starts over, from nothing", swipes("RRDUD"), 0},
                {"from another side", inTurn({fromAnotherSide, standsOn(0)}), 0}});
}

}  // namespace
}  // namespace hx
