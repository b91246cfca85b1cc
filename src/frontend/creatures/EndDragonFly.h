#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Takes the events of its object's animator. It keeps the pauses between its sounds, but has none to play.
class endDragonFly : public Component {
public:
    bool doSounds = false;
    /// In seconds; they run on below 0.
    float cooldownToNextTweet = 0;
    float cooldownToNextClap = 0;

    static void birdTweet() {}
    void birdWingClap();

    void read(const Data& data) override;
    void onAwake() override;
    void onUpdate() override;
};

}  // namespace hx
