#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Curve.h"

namespace hx {

class SceneObject;

struct TweenOptions {
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// Called when the delay is over.
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

/// Changes that run by themselves over time. Each belongs to a target and ends, uncompleted, when that is gone.
struct Tween {
    /// Calls `apply` each step with the eased progress, the last time with exactly 1.
    static void run(Tracked* target, float duration, std::function<void(float)> apply, TweenOptions options = {});

    /// Takes the value from `get` when the delay is over, and moves it to `end` through `set`.
    template <class T, class Get, class Set>
    static void to(Tracked* target, Get get, Set set, T end, float duration, TweenOptions options = {}) {
        auto apply = [=, begin = T{}, begun = false](float t) mutable {
            if (!std::exchange(begun, true)) begin = get();
            set(t == 1 ? end : mix(begin, end, t));
        };
        run(target, duration, apply, std::move(options));
    }
    /// The same for a field that lives as long as the target.
    template <class T>
    static void field(Tracked* target, T& value, std::type_identity_t<T> end, float duration,
                      TweenOptions options = {}) {
        to(
            target, [&value] { return value; }, [&value](T now) { value = now; }, end, duration, std::move(options));
    }

    static void move(SceneObject* object, Vec3 worldPosition, float duration, TweenOptions options = {});
    static void moveLocal(SceneObject* object, Vec3 localPosition, float duration, TweenOptions options = {});
    static void rotate(SceneObject* object, Quat worldRotation, float duration, TweenOptions options = {});
    static void scale(SceneObject* object, Vec3 localScale, float duration, TweenOptions options = {});
    /// Rattles the object about its local position, ever less, with `jolts` changes of direction a second.
    static void shake(SceneObject* object, Vec3 strength, float duration, float jolts = 10);

    /// Ends the target's tweens where they stand.
    static void kill(const Tracked* target);
    static bool isRunning(const Tracked* target);

private:
    friend class Engine;

    template <class T>
    static T mix(const T& from, const T& to, float t) {
        return from + (to - from) * t;
    }
    static Quat mix(const Quat& from, const Quat& to, float t) { return hx::slerp(from, to, t); }

    static void update();
    static void clear();
};

}  // namespace hx
