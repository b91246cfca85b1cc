/*
 * Keeps the running tweens in one file-wide list and moves them on by one step for each call of
 * `update`. The pose helpers reach `run` through `Tween::to`, while `shake` calls it directly. A
 * null target marks a tween as over, whether it arrived or was killed, and `update` erases such
 * entries only after its walk, so callbacks may start or kill tweens meanwhile.
 */
#include "engine/scene/Tween.h"

#include <list>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

struct RunningTween {
    Ref<Tracked> target;  ///< Null once the tween is over.
    float duration;
    std::function<void(float)> apply;
    TweenOptions options;
    int steps = 0;
};

// A list, because callbacks start new tweens while it is being walked.
std::list<RunningTween> tweens;

void advance(RunningTween& tween) {
    // Counting whole steps keeps rounding errors from adding up. With 50 steps a second and a
    // delay of 0.5, step 25 gives 0 and is the first to pass the check below.
    const float elapsed = static_cast<float>(++tween.steps) / Time::stepsPerSecond - tween.options.delay;
    if (elapsed < 0) return;
    // Taking the callback out of the options makes it run only once. It may kill this very tween,
    // hence the check of the target after it.
    if (const auto onStart = std::exchange(tween.options.onStart, nullptr)) onStart();
    if (!tween.target) return;
    const bool arrived = elapsed >= tween.duration;
    // Arrival passes a literal 1 past the easing curve, which `to` compares against to set the
    // exact end value. A duration of 0 arrives at once, so the division is not reached.
    tween.apply(arrived ? 1 : ease(tween.options.ease, elapsed / tween.duration));
    if (!arrived) return;
    // Cleared first, so that `isRunning` no longer counts this tween while `onComplete` runs.
    tween.target = nullptr;
    if (tween.options.onComplete) tween.options.onComplete();
}

template <class T>
void tweenPose(SceneObject* object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T end, float duration,
               TweenOptions options) {
    Tween::to(object, std::bind_front(get, object), std::bind_front(set, object), end, duration, std::move(options));
}

}  // namespace

void Tween::run(Tracked* target, float duration, std::function<void(float)> apply, TweenOptions options) {
    tweens.push_back({target, duration, std::move(apply), std::move(options)});
}

void Tween::move(SceneObject* object, Vec3 worldPosition, float duration, TweenOptions options) {
    tweenPose(object, &SceneObject::position, &SceneObject::setPosition, worldPosition, duration, std::move(options));
}

void Tween::moveLocal(SceneObject* object, Vec3 localPosition, float duration, TweenOptions options) {
    tweenPose(object, &SceneObject::localPosition, &SceneObject::setLocalPosition, localPosition, duration,
              std::move(options));
}

void Tween::rotate(SceneObject* object, Quat worldRotation, float duration, TweenOptions options) {
    tweenPose(object, &SceneObject::rotation, &SceneObject::setRotation, worldRotation, duration, std::move(options));
}

void Tween::scale(SceneObject* object, Vec3 localScale, float duration, TweenOptions options) {
    tweenPose(object, &SceneObject::localScale, &SceneObject::setLocalScale, localScale, duration, std::move(options));
}

void Tween::shake(SceneObject* object, Vec3 strength, float duration, float jolts) {
    // The first and last stations are the resting position, so two legs are the fewest that move
    // at all. Half a second at 10 jolts gives 5 legs, whose stations between are scaled by 1, 0.8,
    // 0.6 and 0.4.
    const int count = std::max(2, roundToInt(duration * jolts));
    std::vector<Vec3> stations(count + 1, object->localPosition());
    for (int i = 1; i < count; ++i) {
        stations[i] += Random::effects.onUnitSphere() * strength * (1 - static_cast<float>(i - 1) / count);
    }
    const auto apply = [=](float t) {
        // At `t` = 1 the product equals `count`, one past the last leg. The clamp keeps the last
        // leg, and the blend becomes 1, which ends at rest.
        const int leg = std::min(static_cast<int>(t * count), count - 1);
        object->setLocalPosition(lerp(stations[leg], stations[leg + 1], t * count - leg));
    };
    run(object, duration, apply, {.ease = Ease::Linear});
}

void Tween::kill(const Tracked* target) {
    for (RunningTween& tween : tweens) {
        if (tween.target == target) tween.target = nullptr;
    }
}

bool Tween::isRunning(const Tracked* target) {
    // Finished entries have a null target, so without the first test a null argument would match
    // them.
    return target && std::ranges::any_of(tweens, [&](const RunningTween& tween) { return tween.target == target; });
}

void Tween::update() {
    auto tween = tweens.begin();
    // The count is taken before the walk, so tweens that callbacks append wait for the next
    // update.
    for (size_t left = tweens.size(); left > 0; --left, ++tween) {
        if (tween->target) advance(*tween);
    }
    tweens.remove_if([](const RunningTween& over) { return !over.target; });
}

void Tween::clear() {
    tweens.clear();
}

}  // namespace hx
