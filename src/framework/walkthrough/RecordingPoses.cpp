/*
 * Poses scene objects and the camera for one moment of a recording. Each channel is a list of keys
 * in ascending time: blendAt picks two neighbouring keys and a share for smooth channels, stepAt
 * picks a single key for those that jump. Both need at least one key, so the callers skip empty
 * channels. No state is kept between calls; each search starts at the first key, so times may come
 * in any order.
 */
#include "framework/walkthrough/RecordingPoses.h"

#include <algorithm>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/WalkthroughSystem.h"

namespace hx {
namespace {

constexpr float CAMERA_CUT_DISTANCE = 4;

float timeOf(const auto& key) {
    return WalkthroughSystem::timestampFromUShort(key.timestamp);
}

// Refers into the key list it was taken from, so it must not outlive that list.
template <class Key>
struct KeyPair {
    const Key& from;
    const Key& to;
    float share;
};

/// Toward the first key at or after `time`, over at most `window` seconds.
template <class Key>
KeyPair<Key> blendAt(std::span<const Key> keys, float time, float window) {
    std::size_t next = 0;
    while (next + 1 < keys.size() && timeOf(keys[next]) < time) ++next;
    const Key& to = keys[next];
    const Key& from = keys[next > 0 ? next - 1 : 0];
    // With keys at 1 s and 3 s and a window of 0.5 s, start is max(0, 2.5, 1) = 2.5: the share is
    // 0 until then, and 0.5 at 2.75 s.
    const float start = std::max({0.0f, timeOf(to) - window, timeOf(from)});
    // At the first key, from and to are the same key and start equals its time; the test avoids a
    // division by zero. Beyond the last key the clamp holds the share at 1.
    return {from, to, timeOf(to) == start ? 0 : clamp01((time - start) / (timeOf(to) - start))};
}

/// The last key at or before `time`, or else the first.
template <class Key>
const Key& stepAt(const std::vector<Key>& keys, float time) {
    // Of several keys with the same time the last one wins, because equal times are let through.
    std::size_t index = 0;
    while (index + 1 < keys.size() && timeOf(keys[index + 1]) <= time) ++index;
    return keys[index];
}

/// A recording holds only how brightly a part glows. The colour is that of the real part, to which the copy still
/// refers.
Color glowColorOf(const SceneObject& object) {
    const ElementReference* link = object.get<ElementReference>();
    return link && link->reference ? link->reference->originalEmissionColor : Color(1);
}

void showMeta(SceneObject& object, const MetaCompressed& meta) {
    object.setActive(meta.visible);
    // A key that neither glows nor dissolves changes visibility alone and leaves the material as
    // it is.
    if (meta.animateMaterialTo < 0 && !meta.animateDissolve) return;
    MeshRenderer* renderer = object.get<MeshRenderer>();
    if (!renderer) return;

    const float current = WalkthroughSystem::currentFromByte(meta.current);
    const float factor = WalkthroughSystem::animateToFromShort(meta.animateMaterialTo);
    if (factor >= 0) renderer->material.emissionColor = glowColorOf(object) * factor * current;
    // The same number scales the glow and sets the cutoff, so a key that does both drives them
    // together.
    if (meta.animateDissolve) renderer->material.cutoff = current;
}

}  // namespace

void poseFromRecording(SceneObject& object, const ObjectDataCompressed& keys, float time) {
    if (!keys.position.empty()) {
        const auto [from, to, share] = blendAt(std::span(keys.position), time, WalkthroughSystem::SAMPLE_RATE);
        object.setPosition(lerp(from.data, to.data, share));
    }
    if (!keys.rotation.empty()) {
        const auto [from, to, share] = blendAt(std::span(keys.rotation), time, WalkthroughSystem::SAMPLE_RATE);
        object.setRotation(hx::slerp(from.data, to.data, share));
    }
    if (!keys.scale.empty()) object.setLocalScale(stepAt(keys.scale, time).data);
    if (!keys.meta.empty()) showMeta(object, stepAt(keys.meta, time));
}

void poseCameraFromRecording(SceneObject& camera, std::span<const CameraDataCompressed> keys, float time) {
    if (keys.empty()) return;
    // The infinite window makes the earlier key's time the start: with keys at 1 s and 3 s, the
    // share at 2 s is 0.5.
    auto [from, to, share] = blendAt(keys, time, infinity);
    // Across a cut, a share of 0 holds the earlier pose instead of sweeping the camera through the
    // space between.
    if (distance(from.position, to.position) > CAMERA_CUT_DISTANCE) share = 0;
    camera.setPosition(lerp(from.position, to.position, share));
    camera.setRotation(hx::slerp(from.rotation, to.rotation, share));
}

}  // namespace hx
