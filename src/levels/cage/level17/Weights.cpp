#include "levels/cage/level17/Weights.h"

namespace hx {
namespace {

SpellToggle weight(const FrozenWeights::Setup& setup, int i) {
    return SpellToggle(
        {.wand = setup.wand, .target = setup.targets[i], .part = setup.ices[i], .effect = setup.fires[i]});
}

}  // namespace

FrozenWeights::FrozenWeights(const Setup& setup) : setup(setup), weights{weight(setup, 0), weight(setup, 1)} {}

bool FrozenWeights::process() const {
    for (size_t i = 0; i < weights.size(); ++i) {
        weights[i].process();
        Element* hook = setup.hooks[i];
        if (hook->animating) continue;
        if (weights[i].atStart() && LevelBase::isAtStart(hook)) LevelBase::play(hook, {.target = 1});
        if (weights[i].atEnd() && LevelBase::isAtEnd(hook)) LevelBase::play(hook, {.target = 0});
    }
    return LevelBase::isAtEnd(setup.hooks[0]) && LevelBase::isAtStart(setup.hooks[1]);
}

}  // namespace hx
