#include <fmt/format.h>

#include "engine/core/Time.h"
#include "framework/level/Hotspots.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

Part place(int track, int at) {
    return Part(fmt::format("p55Pos{:02}", track * 11 + at));
}

/// Leads a lever of a track place by place, from `from` to `to`.
Moves lead(int lever, int from, int to) {
    return [=](Player& p) {
        std::vector<Part> way;
        for (int at = from; at != to;) {
            at += to > from ? 1 : -1;
            way.push_back(place(lever / 2, at));
        }
        p.lead(Part("p55Lever", lever), way);
    };
}

/// Drags the lever straight to the place and lets go there, wherever it went.
Moves pull(int lever, int to) {
    return [=](Player& p) {
        p.grab(Part("p55Lever", lever));
        p.fingerGlide(sight::pixelOf(place(lever / 2, to).position()), 1.5f);
        p.release();
        p.wait(1);
    };
}

// From the start, (left, right): track 0 (4, 6), track 1 (2, 3), track 2 (7, 9), track 3 (1, 5).
TEST(TrackPairs, EachTrackShowsOnePairAndTheLeversNeverPass) {
    const Moves firstPair = inTurn({lead(1, 4, 0), lead(0, 6, 2)});
    checkMoves("Level99", 0,
               {{"one pair", firstPair, 0.25f},
                {"the same pair on two tracks counts once", inTurn({firstPair, lead(3, 2, 0), lead(2, 3, 2)}), 0.25f},
                {"two pairs that share the last place",
                 inTurn({lead(4, 9, 10), lead(5, 7, 6), lead(6, 5, 10), lead(7, 1, 8)}), 0.5f},
                {"a lever dragged through its partner stops before it", inTurn({pull(7, 8), pull(6, 10)}), 0},
                {"one place off", inTurn({lead(1, 4, 0), lead(0, 6, 3)}), 0},
                {"all four",
                 inTurn({firstPair, lead(2, 3, 8), lead(3, 2, 4), lead(4, 9, 10), lead(5, 7, 6), lead(6, 5, 10),
                         lead(7, 1, 8)}),
                 1}});
}

TEST(TrackPairs, TheButtonTurnsThePlatesOver) {
    Playthrough game({"Level99"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("ASide");
    for (int tap = 0; tap <= 4; ++tap) {
        for (int plate = 0; plate < 4; ++plate) {
            EXPECT_EQ(Part("p55Hint", plate)->visible, plate == tap % 4) << "tap " << tap << ", plate " << plate;
        }
        player.tap("p55Button0");
    }
}

int markOfWindow() {
    return Hotspots::getHotspot(const_cast<Element*>(Part("p54MaskRotator").get()));
}

/// Holds the winder for that long, and lets go.
Moves wind(float seconds) {
    return [=](Player& p) { p.hold("p54PnHButton0", seconds); };
}

/// Presses each round button as soon as the window runs back onto the mark that the button's number names.
Moves pressAtMarks(std::vector<int> buttons) {
    return [=](Player& p) {
        for (const int button : buttons) {
            while (markOfWindow() != 5 - button) p.wait(0.02f);
            p.tapQuickly(Part("p54RndButton", button));
            while (Part("p54RndButton", button)->current > 0) p.wait(0.02f);
        }
    };
}

const Moves windHome = [](Player& p) {
    while (Part("p54MaskRotator")->current > 0.01f) p.wait(0.05f);
};

TEST(WoundMask, ButtonsCountInOrderWhileTheWindowRunsBack) {
    // Three whole turns and a little: it runs back through one turn more, slowly.
    const Moves threeTurns = wind(6.1f);
    checkMoves("Level99", 1,
               {{"all five", inTurn({threeTurns, pressAtMarks({0, 1, 2, 3, 4})}), 1},
                {"the first two", inTurn({threeTurns, pressAtMarks({0, 1})}), 0.4f},
                {"one skipped starts again", inTurn({threeTurns, pressAtMarks({0, 2})}), 0},
                {"the first one twice", inTurn({threeTurns, pressAtMarks({0, 0})}), 0},
                {"the count lasts into the next winding",
                 inTurn({threeTurns, pressAtMarks({0, 1}), windHome, threeTurns, pressAtMarks({2, 3, 4})}), 1}});
}

/// Turns a second at which the window runs back, once let go after being held that long.
float runBackSpeed(Player& player, float held) {
    player.hold("p54PnHButton0", held);
    const float from = Part("p54MaskRotator")->current;
    player.wait(0.25f);
    const float speed = (from - Part("p54MaskRotator")->current) / 0.25f;
    windHome(player);
    return speed;
}

TEST(WoundMask, RunsBackSlowerForEachWholeTurnWound) {
    Playthrough game({"Level99"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    EXPECT_NEAR(runBackSpeed(player, 5 / 3.0f), 0.8f, 0.01f);
    EXPECT_NEAR(runBackSpeed(player, 2.7f), 0.6f, 0.01f);
    EXPECT_NEAR(runBackSpeed(player, 4.7f), 0.4f, 0.01f);
    EXPECT_NEAR(runBackSpeed(player, 6.7f), 0.2f, 0.01f);
    EXPECT_NEAR(runBackSpeed(player, 8.7f), 0.2f, 0.01f);
}

TEST(WoundMask, KeepsAWholeTurnOnlyJustAfterIt) {
    Playthrough game({"Level99"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    const Part window("p54MaskRotator"), winder("p54PnHButton0");
    // Let go 0.3 into the next turn, it stops at home.
    player.hold(winder, 2.6f);
    player.wait(1);
    EXPECT_EQ(window->current, 0);
    // Let go 0.1 into it, it runs back through the whole turn as well.
    player.hold(winder, 2.2f);
    player.wait(0.5f);
    EXPECT_GT(window->current, 0.6f);
    // Held away from home, the winder does not give.
    player.grab(winder);
    player.wait(0.3f);
    EXPECT_EQ(winder->current, 0);
    player.release();
}

TEST(LightAllMaze, ACapOfThreeVisits) {
    checkMoves("Level99", 2,
               {{"the long cap three times", swipes("RDLRDLRLDRRUL"), 8 / 15.0f},
                {"a fourth visit", swipes("RDLRDLRLDRRULRL"), 0, 1},
                {"every cap, then the exit", swipes("RDLRDLRLDRRULRUURDDD"), 1}});
}

}  // namespace
}  // namespace hx
