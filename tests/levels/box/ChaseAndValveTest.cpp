/*
 * Plays three puzzles of Level89 from tables of moves, two mazes by swipes and a valve with nine
 * lamps and buttons. The valve's moves cannot be written down beforehand: they poll the lamps
 * while the game runs, and tap according to what litLamp finds.
 */
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(ChaseMaze, AGoalCountsTheStepsTowardsIt) {
    // In the last row the first D ends in a capture, and the remaining RLRLRRDD is the winning row
    // above it, played again from the start.
    checkMoves("Level89", 0,
               {{"against the edges", swipes("LU"), 0},
                {"down at once, where the round chaser steps", swipes("D"), 0, 1},
                {"for the goal too soon", swipes("RRD"), 0, 1},
                {"waiting in the top row", swipes("RLRLRR"), 0.5f},
                {"at the goal", swipes("RLRLRRDD"), 1},
                {"afresh after a capture", swipes("DRLRLRRDD"), 1, 1}});
}

// The lamp beside the buttons that the valve lights, or -1.
int litLamp() {
    for (int k = 0; k < 9; ++k) {
        if (Part("p104_ButtBLight", k)->current > 0.9f) return k;
    }
    return -1;
}

Moves followLamps(int count) {
    return [=](Player& p) {
        for (int step = 0; step < count; ++step) {
            while (litLamp() < 0) p.wait(0.05f);
            // No time passes between the loop's last look and this one, so a lamp is still found
            // and the result is not -1. After the tap, the step waits until this lamp has sunk to
            // 0.5 or less; otherwise the next step could take the same lamp again.
            const int lit = litLamp();
            p.tapQuickly(Part("p104_Button", lit));
            while (Part("p104_ButtBLight", lit)->current > 0.5f) p.wait(0.05f);
        }
    };
}

TEST(UnwindingValve, WantsTheLitButtonsInTheOrderOfTheUnwinding) {
    const Moves wind = [](Player& p) { p.turnTo("p104Valve", 1); };
    const Moves halfWind = [](Player& p) { p.turnTo("p104Valve", 0.5f); };
    const Moves unlitPress = [](Player& p) {
        while (litLamp() < 0) p.wait(0.05f);
        // The next button along is a dark one; the remainder keeps it in range, so lamp 8 leads to
        // button 0.
        p.tapQuickly(Part("p104_Button", (litLamp() + 1) % 9));
    };
    // Taking hold of the valve a second time costs the four lamps already followed, while letting
    // it run down after eight keeps them.
    checkMoves(
        "Level89", 1,
        {{"a press at rest", tap("p104_Button0"), 0},
         {"three lamps followed", inTurn({wind, followLamps(3)}), 3 / 9.0f},
         {"a dark button", inTurn({wind, unlitPress}), 0},
         {"half wound, the lamps from the middle", inTurn({halfWind, followLamps(2)}), 0},
         {"taking hold again", inTurn({wind, followLamps(4), wind}), 0},
         {"run down to rest before the last", inTurn({wind, followLamps(8), waits(3), tap("p104_Button1")}), 8 / 9.0f},
         {"all nine", inTurn({wind, followLamps(9)}), 1}});
}

TEST(LightAllMaze, CapsFromTheSecondCell) {
    checkMoves("Level89", 2,
               {{"against a wall", swipes("D"), 0},
                {"back onto the entry", swipes("RL"), 0, 1},
                {"two caps and two halves", swipes("RRRD"), 2 / 15.0f},
                {"a third visit", swipes("RRDUDU"), 0, 1},
                {"reset", inTurn({swipes("RR"), tap("p132_ResButton0")}), 0, 1},
                {"every cap, then the exit", swipes("RRRDDLRULUDLDDLUUDDRRR"), 1}});
}

}  // namespace
}  // namespace hx
