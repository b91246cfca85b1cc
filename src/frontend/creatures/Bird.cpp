/*
 * Runs a creature from idling to its departure. onAwake gathers the parts it finds, most of them
 * optional, and onStart prepares the weights. Until it has left, onUpdate keeps drawing an idle
 * animation; FlyAway, called from outside or by the timer, starts the path, the director and the
 * particles together and ends the idling.
 */
#include "frontend/creatures/Bird.h"

#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/PathTween.h"
#include "game/LevelRegistry.h"

namespace hx {
namespace {

constexpr float autoFlyDelay = 1;
// In seconds on the director's clock, not since the call of FlyAway.
constexpr float outOfSight = 1.6f;

/// The creatures at these positions have only three idle animations.
int idleAt(int position, int index) {
    // Higher indices fall back to the last of the three, which makes that one likelier.
    return position == 23 || position == 1004 ? std::min(index, 2) : index;
}

/// These idle in one way only.
bool takesIdleIndex(std::string_view name) {
    return name != "Owl_v3" && name != "Griffin";
}

}  // namespace

HX_SCRIPT(Bird);

void Bird::read(const Data& data) {
    data.read("animationWeights", animationWeights);
    data.read("autoFlyAway", autoFlyAway);
    data.read("toHideWhenFly", toHideName);
}

void Bird::onAwake() {
    director = object().get<Director>();
    animator = object().getInChildren<Animator>();
    particlesOnFly = object().getInChildren<ParticleSystem>();
    // The order of this visit decides which path is number 0, the one that FlyAway plays.
    object().forEach<PathTween>([this](PathTween& path) { tweens.emplace_back(&path); });
    if (!toHideName.empty()) toHideWhenFly = object().require(toHideName);
}

void Bird::onStart() {
    flewAway = false;
    timer = 0;
    weightSums.resize(animationWeights.size());
    // Running totals for chooseIdle: weights 1, 2, 1 become 1, 3, 4. Weights must not be negative,
    // since the search there needs rising sums.
    std::partial_sum(animationWeights.begin(), animationWeights.end(), weightSums.begin());
}

void Bird::onUpdate() {
    if (!flewAway) {
        if (animator && takesIdleIndex(object().name)) animator->setInteger("IdleIndex", chooseIdle());
        // Checked before the step is added, so the creature leaves in the update after the timer
        // has reached the delay.
        if (autoFlyAway && timer >= autoFlyDelay) FlyAway();
        if (autoFlyAway) timer += Time::deltaTime;
    }
    // Stands outside the idle branch because the director normally gets this far after the
    // departure.
    if (director && director->time() >= outOfSight && toHideWhenFly) toHideWhenFly->setActive(false);
}

int Bird::chooseIdle() const {
    if (weightSums.empty()) return 0;
    // Finds the first sum that is not below the draw: with sums 1, 3, 4 a draw of 2.5 picks index
    // 1. Weights need not add up to 1.
    const auto chosen = std::ranges::lower_bound(weightSums, Random::effects.range(0.0f, weightSums.back()));
    return idleAt(LevelRegistry::currentSelectedLevel,
                  chosen == weightSums.end() ? 0 : static_cast<int>(chosen - weightSums.begin()));
}

void Bird::FlyAway() {
    playTween(0);
    if (director) director->play();
    if (particlesOnFly) particlesOnFly->play();
    flewAway = true;
}

void Bird::playTween(int index) {
    if (index >= 0 && index < std::ssize(tweens) && tweens[index]) tweens[index]->play();
}

bool Bird::isBirdFaceLevel() {
    const int position = LevelRegistry::currentSelectedLevel;
    // The registry is asked about the position less one, so 24 looks up 23. The two exceptions are
    // false whatever it answers.
    return LevelRegistry::isFaceLevel(position - 1) && position != 1004 && position != 1006;
}

}  // namespace hx
