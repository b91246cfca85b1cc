#pragma once

#include <array>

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
/// with the first weight in ice and the second free.
class FrozenWeights {
public:
    struct Setup {
        Ref<Element> wand;
        std::array<Ref<Element>, 2> ices;     ///< Solid at their start.
        std::array<Ref<Element>, 2> targets;  ///< Where the wand is let go.
        std::array<Ref<Element>, 2> fires;
        std::array<Ref<Element>, 2> hooks;
    };

    explicit FrozenWeights(const Setup& setup);

    /// On every event until it answers true, in the event in which both hooks stand as they must.
    bool process() const;

private:
    Setup setup;
    std::array<SpellToggle, 2> weights;
};

}  // namespace hx
