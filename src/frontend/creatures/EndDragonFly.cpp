/*
 * Listens to the animator on its own object and limits how often a wing clap is accepted. onUpdate
 * runs the cooldowns down.
 */
#include "frontend/creatures/EndDragonFly.h"

#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Audio.h"

namespace hx {

HX_SCRIPT(endDragonFly);

void endDragonFly::birdWingClap() {
    // A clap restarts the pause only when the last one is over, so claps within the same second
    // are ignored.
    if (doSounds && cooldownToNextClap <= 0 && Audio::lib) cooldownToNextClap = 1;
}

void endDragonFly::read(const Data& data) {
    data.read("doSounds", doSounds);
}

void endDragonFly::onAwake() {
    auto* animator = object().get<Animator>();
    if (!animator) return;
    animator->onEvent = [this](std::string_view name) {
        if (name == "birdWingClap") birdWingClap();
    };
}

void endDragonFly::onUpdate() {
    cooldownToNextTweet -= Time::deltaTime;
    cooldownToNextClap -= Time::deltaTime;
}

}  // namespace hx
