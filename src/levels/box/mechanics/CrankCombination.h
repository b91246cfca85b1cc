#pragma once

#include <array>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Two cranks, each turned by circling the finger around it, that open a box once they are worked to a combination.
/// A crank that turns round and round counts its turns, signed, from the moment the box was set up, whether the finger
/// or its snapping turned it, and shows them on its counter and its riders as it turns.
class CrankCombination : Mechanic {
public:
    enum class Rule {
        /// A crank makes one turn from its start to its end, and both must stand at their ends.
        bothAtEnds,
        /// Each crank must be let go on its own count, the two in any order; a crank that has been is done for good,
        /// and one let go on another count may simply be tried again.
        eachOnItsCount,
        /// The steps in their order: each a grab of its crank and a release on its count. The wrong crank, or a
        /// release on another count, spoils the try, and once both cranks are let go it starts again at the first
        /// step. The counts go on from where they stand.
        inOrder,
    };

    /// Let crank `crank` go while its count is `turns`.
    struct Step {
        int crank;
        float turns;
    };

    struct Crank {
        Ref<Element> handle;
        /// Turns for each counter-clockwise circle of the finger.
        float speed = -1;
        /// The share of the turn under way: `ahead` while the count is above zero (for `bothAtEnds`, always), and
        /// `behind` the share of a turn backwards while it is below. Either may be null.
        Ref<Element> ahead, behind;
        /// The counter, from `Setup::scale`'s first count at its start to its second at its end. May be null.
        Ref<Element> needle;
        /// Lights once the crank is done, for `eachOnItsCount`. May be null.
        Ref<Element> light;
    };

    struct Setup {
        std::array<Crank, 2> cranks;
        Rule rule = Rule::bothAtEnds;
        /// The stops of a turn, evenly spaced, to the nearest of which a crank runs when it is let go. A release counts
        /// when it is nearer to the step's count than to any other stop.
        int stops = 2;
        /// Turns per second.
        float snapSpeed = 1;
        /// For `eachOnItsCount`, one step for each crank.
        std::vector<Step> steps;
        std::array<float, 2> scale{-1, 3};
        /// For `inOrder`: lamp k lights once step k modulo the number of steps has been taken in the try under way, so
        /// that a spoilt try shows; several rows of them may stand where the cranks are.
        ElementList stepLamps;
    };

    /// The steps from a scene's table, whose rows are a crank and its count.
    template <class Number, size_t Size>
    static std::vector<Step> stepsOf(const std::array<std::array<Number, 2>, Size>& table) {
        std::vector<Step> steps;
        for (const auto& [crank, turns] : table) steps.push_back({static_cast<int>(crank), static_cast<float>(turns)});
        return steps;
    }

    explicit CrankCombination(Setup setup);
    /// True in the one event in which the combination is completed; the cranks are locked then.
    bool process();

    /// The signed turns since set-up.
    float count(int crank) const { return counts[crank]; }
    /// For `inOrder`: the step to take next, or -1 while a spoilt try waits for both cranks to be let go.
    int nextStep() const { return phase < 0 ? -1 : phase / 2; }

private:
    bool held(int crank) const { return setup.cranks[crank].handle->focused; }
    bool onCount(const Step& step) const;
    void turn(int crank);
    void show(int crank) const;
    bool judgeBothAtEnds();
    bool judgeEachOnItsCount();
    bool judgeInOrder();
    void showSteps() const;
    void open(std::initializer_list<int> locked);

    const Setup setup;
    std::array<float, 2> counts{}, lastPositions{};
    /// For `eachOnItsCount`, of each crank.
    enum class Progress { idle, held, done };
    std::array<Progress, 2> progress{};
    /// For `inOrder`: twice the step whose crank is awaited, one more while it is held, or -1 after a spoilt try.
    int phase = 0;
    bool opened = false;
};

}  // namespace hx
