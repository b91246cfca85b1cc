#pragma once

#include <array>
#include <vector>

#include "levels/cage/frame/SpellToggle.h"

namespace hx {

/// What a weight hung on a rope hook has gone through.
enum class WeightIce { Hung, Frozen, Melted };

/// The stop (0 to 3) to which a rope hook that rests at `rest` is pulled by weight `weight` (1 to 3): the weight pulls
/// it `weight - 1` stops down, frozen one more, and melted again two back, never above its rest.
constexpr int hookStop(int rest, int weight, WeightIce ice) {
    constexpr int last = 3;
    switch (ice) {
        case WeightIce::Hung: return std::min(rest + weight - 1, last);
        case WeightIce::Frozen: return std::min(rest + weight, last);
        case WeightIce::Melted: return std::max(rest + weight - 2, rest);
    }
    return rest;
}

/// Two weights on hooks, whose ice Fire melts and Freeze forms again as often as the player likes: a weight in ice
/// pulls its hook to its end, a free one lets it rise to its start, each once its ice has stopped changing. Solved
/// while each hook stands at its goal.
class FrozenWeights {
public:
    struct Setup {
        Ref<Element> wand;
        std::array<Ref<Element>, 2> ices;     ///< Solid at their start.
        std::array<Ref<Element>, 2> targets;  ///< Where the wand is let go.
        std::array<Ref<Element>, 2> fires;
        std::array<Ref<Element>, 2> hooks;
        /// 1 where a hook must hang at its end, its weight in ice; 0 at its start.
        std::array<int, 2> goals{1, 0};
    };

    explicit FrozenWeights(const Setup& setup);

    /// On every event until it answers true, in the event in which both hooks stand as they must.
    bool process() const;

private:
    Setup setup;
    std::array<SpellToggle, 2> weights;
};

/// Numbered weights hung on rope hooks, one on each, that pull them as `hookStop` says; Freeze on a hanging weight
/// makes it heavier and Fire lighter, as often as the player likes. A tap on the hook takes its weight back while no
/// ice holds it. Solved while every hook rests at its goal.
class RopeWeights {
public:
    struct Setup {
        Ref<Element> wand;
        ElementList items;  ///< The weights in the inventory, lightest first.
        ElementList hooks;  ///< With four stops, from the scene.
        ElementList areas;  ///< Where a weight is hung, taken back and cast at.
        ElementList ices;   ///< Melted at their end, as the hooks start.
        ElementList fires;
        ElementList hints;               ///< Shown while a weight hangs.
        std::vector<ElementList> hangs;  ///< For each hook, its weights as they hang there.
        std::vector<int> rests;          ///< The stop of each hook without a weight.
        std::vector<int> goals;
    };

    explicit RopeWeights(Setup setup);

    /// On every event. True while every hook rests at its goal.
    bool process();
    /// The weight on a hook, 1 to 3, or 0.
    int weightOn(int hook) const { return weights.at(hook); }

private:
    void takeBack(int hook);
    void hang(int hook);
    void castAt(int hook);
    void pull(int hook, int stop) const;

    Setup setup;
    std::vector<SpellToggle> spells;
    std::vector<int> weights;
};

}  // namespace hx
