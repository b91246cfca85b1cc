/*
 * Checks two puzzles of Level98: a tracker that advances while a button is held, and triples of
 * buttons that light triangles. Small functions build Moves, which checkMoves plays later against
 * the progress expected of each case. Values they need are therefore captured by copy.
 */
#include "playtest/Course.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

constexpr const char* button = "p133_Button0";

Part tracker() {
    return Part("p133_Tracker");
}

/// Holds the button until the tracker is that far, and lets go.
Moves driveTo(float place) {
    return [=](Player& p) { p.holdUntil(button, [=] { return tracker()->current >= place; }); };
}

TEST(TrackerRun, ALetGoTrackerRunsBackUntilItIsHome) {
    // The tracker runs back at about 0.03 a second. Let go at 0.04 it is near 0.025 after this
    // half second, and the 1.5 seconds that follow are more than enough to bring it to exactly 0.
    const Moves slidesAtItsRate = [](Player& p) {
        const float from = tracker()->current;
        p.wait(0.5f);
        EXPECT_NEAR(tracker()->current, from - 0.015f, 0.003f);
    };
    const Moves atTheStart = [](Player&) { EXPECT_EQ(tracker()->current, 0); };
    const Moves rideToTheEnd = [](Player& p) {
        Course course("Level98", p);
        EXPECT_EQ(course.run(), 0);
    };
    const Moves staysAtTheEnd = [](Player& p) {
        p.wait(5);
        EXPECT_EQ(tracker()->current, 1);
        p.hold(button, 1);
        EXPECT_EQ(Part(button)->current, 0);
    };
    // The finger is never lifted, so a button back at 0 shows that the catch itself broke the
    // hold.
    const Moves holdOn = [](Player& p) {
        p.grab(button);
        p.wait(11);
        EXPECT_EQ(tracker()->current, 0);
        EXPECT_EQ(Part(button)->current, 0);
    };
    checkMoves("Level98", 0,
               {{"let go short of the gate", inTurn({driveTo(0.04f), slidesAtItsRate, waits(1.5f), atTheStart}), 0},
                {"held throughout, and caught", holdOn, 0, 1},
                {"ridden to the end, where it stays", inTurn({rideToTheEnd, staysAtTheEnd}), 1}});
}

/// Taps the buttons of each triple, and waits for its triangles.
Moves triples(std::vector<std::vector<int>> all) {
    return [=](Player& p) {
        for (const auto& triple : all) {
            for (const int button : triple) p.tap(fmt::format("p131Button{}", button));
            p.wait(1);
        }
    };
}

/// The triangles that light up within the next second.
std::set<int> flashed(Player& p) {
    std::set<int> lit;
    // Looks at every frame and collects the triangles, since a flash may be over before the second
    // ends.
    for (int step = 0; step < 60; ++step) {
        p.waitFrame();
        for (int k = 0; k < 4; ++k) {
            if (Part("p131Triangle", k)->current > 0.5f) lit.insert(k);
        }
    }
    return lit;
}

TEST(ButtonTriples, ARowOfFewerTrianglesFlashesOnlyThose) {
    const auto thenFlashes = [](std::vector<int> triple, std::set<int> expected) -> Moves {
        return [=](Player& p) {
            // No wait after the last tap, unlike in triples: flashed has to watch from that
            // moment.
            for (const int button : triple) p.tap(fmt::format("p131Button{}", button));
            EXPECT_EQ(flashed(p), expected);
        };
    };
    // Each triple counts a quarter, but 2, 3, 4 counts only after 1, 3, 4. Played first it flashes
    // nothing and earns nothing, so the second case ends at 0.25.
    checkMoves(
        "Level98", 1,
        {{"the first, then the second", inTurn({thenFlashes({1, 3, 4}, {2, 3}), thenFlashes({2, 3, 4}, {3})}), 0.5f},
         {"the second first", inTurn({thenFlashes({2, 3, 4}, {}), triples({{1, 3, 4}})}), 0.25f},
         {"all four", triples({{1, 3, 4}, {2, 3, 4}, {0, 1, 3}, {1, 2, 4}}), 1}});
}

}  // namespace
}  // namespace hx
