/*
 * Runs two puzzles of weights on hooks: each call advances the spells, starts the hook animations
 * that follow and answers whether the hooks stand at their goals. The first puzzle reads
 * everything from the elements' positions, while the second also keeps a weight number per hook, 0
 * for an empty one, on which hanging and casting depend.
 */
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
        // A moving hook is left to finish; a change of its ice meanwhile is answered on a later
        // call, since the ice's state is read afresh.
        if (hook->animating) continue;
        if (weights[i].atStart() && LevelBase::isAtStart(hook)) LevelBase::play(hook, {.target = 1});
        if (weights[i].atEnd() && LevelBase::isAtEnd(hook)) LevelBase::play(hook, {.target = 0});
    }
    bool atGoals = true;
    for (size_t i = 0; i < weights.size(); ++i) {
        Element* hook = setup.hooks[i];
        atGoals = atGoals && (setup.goals[i] == 1 ? LevelBase::isAtEnd(hook) : LevelBase::isAtStart(hook));
    }
    return atGoals;
}

RopeWeights::RopeWeights(Setup setup) : setup(std::move(setup)), weights(this->setup.hooks.size(), 0) {
    // The parameter has been moved from and hides the member of the same name, hence the alias.
    const Setup& s = this->setup;
    for (size_t hook = 0; hook < s.hooks.size(); ++hook) {
        spells.emplace_back(SpellToggle::Setup{
            .wand = s.wand, .target = s.areas.at(hook), .part = s.ices.at(hook), .effect = s.fires.at(hook)});
    }
}

bool RopeWeights::process() {
    bool atGoals = true;
    for (size_t hook = 0; hook < setup.hooks.size(); ++hook) {
        const int h = static_cast<int>(hook);
        takeBack(h);
        hang(h);
        castAt(h);
        // The short circuit skips only this check, so a hook off its goal never stops later hooks
        // from being processed.
        atGoals = atGoals && LevelBase::isAtHotspot(setup.hooks[hook], setup.goals.at(hook));
    }
    return atGoals;
}

void RopeWeights::takeBack(int hook) {
    if (!LevelBase::pressed(setup.areas[hook]) || !LevelBase::isAtEnd(setup.ices[hook])) return;
    for (size_t weight = 0; weight < setup.items.size(); ++weight) {
        Element* hanging = setup.hangs.at(hook).at(weight);
        if (hanging->visible) LevelBase::takeItem(hanging, setup.items[weight]);
    }
    LevelBase::setVisible(setup.hints[hook], false);
    pull(hook, setup.rests.at(hook));
    weights[hook] = 0;
}

// A hook that holds a weight takes no other: that one stays in the inventory.
void RopeWeights::hang(int hook) {
    if (weights[hook] != 0) return;
    for (size_t weight = 0; weight < setup.items.size(); ++weight) {
        if (!LevelBase::checkItemPlaced(setup.items[weight], setup.areas[hook])) continue;
        for (Element* shown : {setup.hangs[hook][weight], setup.hints[hook], setup.ices[hook]}) shown->visible = true;
        // Stored from 1, as 0 marks an empty hook: the first item becomes weight 1.
        weights[hook] = static_cast<int>(weight) + 1;
        pull(hook, hookStop(setup.rests.at(hook), weights[hook], WeightIce::Hung));
        return;
    }
}

void RopeWeights::castAt(int hook) {
    // Returning before the spell is processed keeps an empty hook's ice from changing.
    if (weights[hook] == 0) return;
    const SpellToggle::Cast cast = spells[hook].process();
    if (cast == SpellToggle::Cast::None) return;
    const WeightIce ice = cast == SpellToggle::Cast::Forward ? WeightIce::Melted : WeightIce::Frozen;
    // With rest 1 and weight 2, hung at stop 2, Freeze pulls to 3 and Fire to 1.
    pull(hook, hookStop(setup.rests.at(hook), weights[hook], ice));
}

void RopeWeights::pull(int hook, int stop) const {
    LevelBase::play(setup.hooks[hook], {.target = stop});
}

}  // namespace hx
