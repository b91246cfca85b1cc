#pragma once

#include "Placement.h"
#include "framework/AnimationFile.h"

namespace hx::bake {

/// Turns clips of keys into the keyframes of an object that is written at `rest`. Easing, hinges and wide turns become
/// as many keyframes as straight interpolation needs to follow them.
class TimelineBuilder {
public:
    TimelineBuilder(const Pose& rest, Space space);

    /// `seconds` is the length of a clip that gives no `time`.
    void addClip(const Written& clip, float seconds = 1);
    /// A clip of nothing but the keys in that list.
    void addKeys(const Written& keys, float seconds);

    Timeline timeline;

private:
    enum class Easing { Linear, In, Out, InOut, Back, Bounce, Elastic };

    /// A key in numbers that can be interpolated, angles included.
    struct Offset {
        Vec3 at{0}, position{0}, rotation{0}, scale{1}, pivot{0};
        Vec2 tilt{0};
        float turn = 0;

        Offset towards(const Offset& other, float t) const;
        float angleTo(const Offset& other) const;
    };
    struct Key {
        Offset offset;
        std::optional<float> share;
        Easing easing = Easing::Linear;
    };

    static float eased(Easing easing, float t);
    static void spread(std::vector<Key>& keys);
    Key readKey(const Data& written, const Key& defaults, float seconds) const;
    std::vector<Key> readKeys(const Written& list, const Key& defaults, float seconds) const;
    void append(std::vector<Key> keys, float seconds);
    void moveTo(const Key& key, float time);
    void addFrame(const Offset& offset, float time);

    Pose rest;
    Space space;
    Offset current;
};

}  // namespace hx::bake
