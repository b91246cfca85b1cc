#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hx {

class Animator;
class Director;
class ParticleSystem;
class PathTween;

/// A creature that idles until it flies away. Its object has the director; the animator and the paths lie at or below
/// it.
class Bird : public Component {
public:
    /// How likely each idle animation is.
    std::vector<float> animationWeights;
    /// Leaves by itself a second after the scene has started.
    bool autoFlyAway = false;
    bool flewAway = false;

    void FlyAway();
    /// An index that has no path is ignored.
    void playTween(int index);
    /// Hooks for animation events.
    static void birdTweet() {}
    static void birdWingClap() {}
    static bool isBirdFaceLevel();

    void read(const Data& data) override;
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

private:
    int chooseIdle() const;

    Ref<Director> director;
    /// The first is the way out.
    std::vector<Ref<PathTween>> tweens;
    Ref<Animator> animator;
    /// Either may be null.
    Ref<SceneObject> toHideWhenFly;
    Ref<ParticleSystem> particlesOnFly;
    std::string toHideName;
    std::vector<float> weightSums;
    float timer = 0;
};

}  // namespace hx
