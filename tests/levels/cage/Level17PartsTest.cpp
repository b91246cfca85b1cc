// The seventeenth cage's weights, hooks pulled by weights whose ice the spells melt and form again, and its symbols
// that turn from numbers into letters.
#include "levels/cage/CageBench.h"
#include "levels/cage/level17/ShowerSymbols.h"
#include "levels/cage/level17/Weights.h"

namespace hx {
namespace {

using enum WeightIce;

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

class FrontWeights : public CageBench {
protected:
    /// Ice on mark0 and mark1 (cast at piece0 and piece1), hooks mark2 and mark3: the first weight starts free with its
    /// hook up, the second in ice with its hook down.
    void start() {
        run([] {
            Bench::mark0->current = 1;
            Bench::mark3->current = 1;
            struct Puzzle {
                FrozenWeights weights;
                bool* solved;
                void process() const {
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

    bool cast(Part target, GestureType spell) {
        try {
            player->castSpell(target, spell);
            wait(1.5f);
            return true;
        } catch (const PlayFailure&) {
            player->press("CancelSpellButton");
            wait(1);
            return false;
        }
    }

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
    EXPECT_TRUE(cast("piece0", GestureType::Freeze));
    EXPECT_TRUE(isAtEnd(Bench::mark2));
    EXPECT_FALSE(solvedFlag) << "both weights in ice";
    EXPECT_TRUE(cast("piece1", GestureType::Fire));
    EXPECT_TRUE(solvedFlag);
    EXPECT_TRUE(Bench::light1->visible && !Bench::light0->visible) << "the fire burns under the melted weight";
}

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

    std::array<Element, 16> parts;
    ElementList letters, numbers;
    for (int i = 0; i < 8; ++i) {
        letters.emplace_back(&parts[i]);
        numbers.emplace_back(&parts[8 + i]);
    }
    ShowerSymbol::show(letters, numbers, 0.015f);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(letters[i]->visible, i < 3) << i;
        EXPECT_NE(numbers[i]->visible, letters[i]->visible) << i;
    }
}

}  // namespace
}  // namespace hx
