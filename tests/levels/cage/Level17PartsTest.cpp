// The seventeenth cage's weights, hooks pulled by weights whose ice the spells melt and form again, and its symbols
// that turn from numbers into letters.
#include "levels/cage/CageBench.h"
#include "levels/cage/level17/DragonLights.h"
#include "levels/cage/level17/ShowerSymbols.h"
#include "levels/cage/level17/Weights.h"

namespace hx {
namespace {

using enum WeightIce;

// The table follows one sum: a hung weight pulls its hook to rest + weight - 1, frozen adds one
// stop, melted takes one off, and the result is kept between the rest and the last stop, 3. For
// example, rest 0 with weight 3 gives 2 hung, 3 frozen and 1 melted, while rest 2 with weight 3
// frozen would be 5 and is held at 3.
TEST(RopeHooks, AWeightPullsItsHookByItsNumberAndItsIce) {
    struct Case {
        const char* what;
        int rest, weight;
        WeightIce ice;
        int stop;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"the lightest hung leaves the hook at rest", 1, 1, Hung, 1},
             {"the heaviest hung", 0, 3, Hung, 2},
             {"frozen, one stop more", 0, 3, Frozen, 3},
             {"melted again, one below where it hung", 0, 3, Melted, 1},
             {"melted never rises above the rest", 0, 1, Melted, 0},
             {"the last stop holds the heaviest", 2, 3, Frozen, 3},
             {"a hung weight already at the bottom", 2, 3, Hung, 3},
         }) {
        EXPECT_EQ(hookStop(each.rest, each.weight, each.ice), each.stop) << each.what;
    }
}

// Plays two weights that have to end in the opposite state from the one they start in, on bench
// elements standing in for ices, hooks and fires.
class FrontWeights : public CageBench {
protected:
    /// Ice on mark0 and mark1 (cast at piece0 and piece1), hooks mark2 and mark3: the first weight starts free with its
    /// hook up, the second in ice with its hook down.
    void start() {
        run([] {
            // Ice and hooks run opposite ways: ice at 1 has melted away and at 0 is whole, while a
            // hook at 1 is down. Setting mark0 and mark3 therefore frees the first weight and
            // lowers the hook of the second.
            Bench::mark0->current = 1;
            Bench::mark3->current = 1;
            struct Puzzle {
                FrozenWeights weights;
                bool* solved;
                void process() const {
                    // Once solved, the weights are processed no more and the flag stays true, so a
                    // test has to clear it before it starts.
                    if (!*solved) *solved = weights.process();
                }
            };
            return Puzzle{FrozenWeights({.wand = Bench::itemWand,
                                         .ices = {Bench::mark0, Bench::mark1},
                                         .targets = {Bench::piece0, Bench::piece1},
                                         .fires = {Bench::light0, Bench::light1},
                                         .hooks = {Bench::mark2, Bench::mark3}}),
                          &solvedFlag};
        });
    }

    // Tells whether the target accepted the spell. The wait after an accepted one lets ice and
    // hook finish moving, so callers can check their ends at once.
    bool cast(Part target, GestureType spell) {
        try {
            player->castSpell(target, spell);
            wait(1.5f);
            return true;
        } catch (const PlayFailure&) {
            // A refused spell is cancelled here, so that the next cast does not begin in the
            // middle of this one.
            player->press("CancelSpellButton");
            wait(1);
            return false;
        }
    }

    // Static, so that the captureless lambdas given to run can take its address. It also outlives
    // a single test and carries its value over to the next.
    static inline bool solvedFlag = false;
};

TEST_F(FrontWeights, AreSolvedWithTheFirstInIceAndTheSecondFree) {
    solvedFlag = false;
    start();
    wait(1);
    EXPECT_TRUE(isAtStart(Bench::mark2) && isAtEnd(Bench::mark3)) << "the hooks stay as they start";
    EXPECT_FALSE(cast("piece1", GestureType::Freeze)) << "the second weight is in ice already";
    EXPECT_TRUE(cast("piece1", GestureType::Fire));
    EXPECT_TRUE(isAtStart(Bench::mark3)) << "a free weight lets its hook rise";
    EXPECT_FALSE(solvedFlag);
    EXPECT_TRUE(cast("piece1", GestureType::Freeze)) << "and it freezes again";
    EXPECT_TRUE(isAtEnd(Bench::mark3));
    // This passes through the state with both weights in ice on purpose: the first weight is
    // already right, and melting the second is the one step left.
    EXPECT_TRUE(cast("piece0", GestureType::Freeze));
    EXPECT_TRUE(isAtEnd(Bench::mark2));
    EXPECT_FALSE(solvedFlag) << "both weights in ice";
    EXPECT_TRUE(cast("piece1", GestureType::Fire));
    EXPECT_TRUE(solvedFlag);
    EXPECT_TRUE(Bench::light1->visible && !Bench::light0->visible) << "the fire burns under the melted weight";
}

// Unlike the front weights, this puzzle writes its result to the flag at every process, so the
// flag falls back to false when a solved hook leaves its goal.
class NumberWeights : public FrontWeights {
protected:
    /// Hooks mark0 to mark2, resting at stops 1, 2 and 0 and wanted at 1, 3 and 1, with their ice on mark3 to mark5;
    /// piece0 to piece2 take the weights, itemCube1 (weight 1) and itemCube2 (weight 2).
    RopeWeights& hooks() {
        return run([] {
                   struct Puzzle {
                       RopeWeights weights;
                       bool* solved;
                       bool dealt = false;
                       void process() {
                           // std::exchange returns the old value, so the two weights are dealt at
                           // the first process only. Dealing them again would put a weight into
                           // the inventory that may already hang on a hook.
                           if (!std::exchange(dealt, true)) {
                               LevelBase::takeItem(nullptr, Bench::itemCube1);
                               LevelBase::takeItem(nullptr, Bench::itemCube2);
                           }
                           *solved = weights.process();
                       }
                   };
                   // These are the positions the hooks are given in the scene; they must agree
                   // with the rests passed to RopeWeights below, from which the pull is reckoned.
                   const std::array rests{1, 2, 0};
                   for (int hook = 0; hook < 3; ++hook) {
                       LevelBase::setHotspots(Bench::markList[hook], 4);
                       LevelBase::setToHotspot(Bench::markList[hook], rests[hook]);
                       Bench::markList[3 + hook]->current = 1;
                       // Pieces 3 to 8 are the hung weights, two for each hook in the order of the
                       // items, and start hidden. Weight 1 on the third hook is piece 3 + 2 * 2 +
                       // 0 = 7.
                       for (int piece = 3; piece < 9; ++piece)
                           LevelBase::setVisible(Bench::pieceList[piece], false, false);
                   }
                   return Puzzle{RopeWeights({.wand = Bench::itemWand,
                                              .items = {Bench::itemCube1, Bench::itemCube2},
                                              .hooks = some(Bench::markList, {0, 1, 2}),
                                              .areas = some(Bench::pieceList, {0, 1, 2}),
                                              .ices = some(Bench::markList, {3, 4, 5}),
                                              .fires = some(Bench::lightList, {0, 1, 2}),
                                              .hints = some(Bench::lightList, {3, 4, 5}),
                                              .hangs = {some(Bench::pieceList, {3, 4}), some(Bench::pieceList, {5, 6}),
                                                        some(Bench::pieceList, {7, 8})},
                                              .rests = {1, 2, 0},
                                              .goals = {1, 3, 1}}),
                                 &solvedFlag};
               })
            .weights;
    }

    static int stopOf(int hook) { return LevelBase::getHotspot(Bench::markList[hook]); }
};

// The first hook rests at its goal, 1, and needs nothing. The second reaches 3 from rest 2 with
// weight 2. The third rests at 0, where weight 1 hung adds nothing, so it has to be frozen to
// reach 1.
TEST_F(NumberWeights, HangTakeNoSecondWeightAndComeBackOnlyWithoutIce) {
    RopeWeights& weights = hooks();
    wait(0.5f);
    player->useItem("itemCube2", "piece1");
    wait(1);
    EXPECT_EQ(stopOf(1), 3) << "weight 2 pulls the hook from its rest at 2";
    player->useItem("itemCube1", "piece1");
    EXPECT_EQ(weights.weightOn(1), 2) << "the hook holds one weight";
    EXPECT_TRUE(hasItem(Bench::itemCube1));
    EXPECT_FALSE(solvedFlag) << "the third hook is not at its goal";

    player->useItem("itemCube1", "piece2");
    wait(1);
    EXPECT_EQ(stopOf(2), 0) << "the lightest leaves the hook at rest";
    EXPECT_TRUE(cast("piece2", GestureType::Freeze));
    EXPECT_EQ(stopOf(2), 1) << "frozen, one stop heavier";
    EXPECT_TRUE(solvedFlag);

    // The same tap is tried with ice and without it: here it must leave the weight hanging, and
    // after the fire it must return the weight to the inventory.
    player->tap("piece2");
    wait(1);
    EXPECT_EQ(weights.weightOn(2), 1) << "ice holds the weight";
    EXPECT_TRUE(cast("piece2", GestureType::Fire));
    EXPECT_EQ(stopOf(2), 0) << "melted, never above the rest";
    EXPECT_FALSE(solvedFlag);
    player->tap("piece2");
    wait(1);
    EXPECT_EQ(weights.weightOn(2), 0);
    EXPECT_TRUE(hasItem(Bench::itemCube1));
    EXPECT_FALSE(Bench::piece7->visible);
}

TEST_F(CageBench, DragonLightsGlowInTheirOrderOneAfterAnother) {
    DragonLights& lights = run([] { return DragonLights(some(Bench::markList, {0, 1, 2, 3}), {0, 3, 2, 1, 3}); });
    std::vector<int> glowed;
    wait(0.5f);
    EXPECT_FALSE(lights.showing());
    lights.show();
    // 240 frames of a sixtieth of a second watch for four seconds, within which the whole sequence
    // has to end.
    for (int frame = 0; frame < 240; ++frame) {
        for (int light = 0; light < 4; ++light) {
            const bool bright = Bench::markList[light]->current > 0.9f;
            // A glow stays bright over several frames and is noted once, when it differs from the
            // last one noted. Two glows of the same light in a row would merge into one, so the
            // sequence tested has none.
            if (bright && (glowed.empty() || glowed.back() != light)) glowed.push_back(light);
        }
        wait(1 / 60.0f);
    }
    EXPECT_EQ(glowed, (std::vector{0, 3, 2, 1, 3})) << "the fourth dragon glows twice, with another between";
    EXPECT_FALSE(lights.showing()) << "the sequence runs once";
    for (int light = 0; light < 4; ++light) EXPECT_TRUE(isAtStart(Bench::markList[light])) << light;

    lights.show();
    // Stopping after 0.2 seconds catches the sequence under way, and shows that a light cut short
    // still goes back to its start. It also shows that show can be called again after a full run.
    wait(0.2f);
    lights.stop();
    wait(1);
    EXPECT_FALSE(lights.showing());
    for (int light = 0; light < 4; ++light) EXPECT_TRUE(isAtStart(Bench::markList[light])) << "stopped " << light;
}

// The eight thresholds fall in even steps from 0.023 to 0.0035, about 0.002786 apart, and a part
// changes when the distance is strictly below its own. At 0.013 the first four, down to 0.01464,
// are passed and the fifth, 0.01186, is not, which gives 4. The scale multiplies the thresholds:
// at 0.25 the last is 0.000875, so 0.0008 shows the whole letter.
TEST(ShowerSymbol, TurnsPartByPartIntoItsLetterAsTheSliderComesNear) {
    struct Case {
        const char* what;
        float distance, scale;
        int letterParts;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"far from the end: the whole number", 0.05f, 1, 0},
             {"at the first threshold itself, still the number", 0.023f, 1, 0},
             {"just inside the first", 0.0229f, 1, 1},
             {"half way", 0.013f, 1, 4},
             {"nearer than the last: the whole letter", 0.003f, 1, 8},
             {"in AR the thresholds are a quarter", 0.01f, 0.25f, 0},
             {"and the letter comes at a quarter of the distance", 0.0008f, 0.25f, 8},
         }) {
        EXPECT_EQ(ShowerSymbol::letterParts(each.distance, each.scale), each.letterParts) << each.what;
    }
    EXPECT_NEAR(ShowerSymbol::threshold(1), 0.020214286f, 1e-6f);
    EXPECT_NEAR(ShowerSymbol::threshold(7), 0.0035f, 1e-6f);

    // The array owns the elements and the lists refer to them, so it is declared first and
    // outlives both.
    std::array<Element, 16> parts;
    ElementList letters, numbers;
    for (int i = 0; i < 8; ++i) {
        letters.emplace_back(&parts[i]);
        numbers.emplace_back(&parts[8 + i]);
    }
    // 0.015 lies below the first three thresholds, 0.023, 0.02021 and 0.01743, but above the
    // fourth, 0.01464, so three letter parts show beside five number parts.
    ShowerSymbol::show(letters, numbers, 0.015f);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(letters[i]->visible, i < 3) << i;
        // At each place exactly one of the two is visible, so the symbol has neither gaps nor
        // doubled parts.
        EXPECT_NE(numbers[i]->visible, letters[i]->visible) << i;
    }
}

}  // namespace
}  // namespace hx
