/*
 * Turns flat lists of numbers into keyframe tracks and samples a pose from them. A time between
 * two keyframes blends them; one outside the track holds its first or last pose.
 */
#include "engine/scene/Motion.h"

#include "engine/core/Data.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// Time, position, rotation as x y z w, and scale.
constexpr size_t numbersPerKeyframe = 11;

Motion::Track readTrack(const Data& data) {
    Motion::Track track{.path = data.require("path").as<std::string>()};
    const auto numbers = data.require("frames").as<std::vector<float>>();
    if (numbers.empty() || numbers.size() % numbersPerKeyframe != 0) data.fail("expected whole keyframes");
    for (size_t first = 0; first < numbers.size(); first += numbersPerKeyframe) {
        const float* n = &numbers[first];
        // The quaternion takes w first but the data has it last, hence n[7] before n[4] to n[6].
        track.keyframes.push_back({n[0], {{n[1], n[2], n[3]}, {n[7], n[4], n[5], n[6]}, {n[8], n[9], n[10]}}});
    }
    return track;
}

}  // namespace

Pose Motion::Track::sample(float time) const {
    // Finds the first keyframe later than `time`, which needs them in ascending time. With
    // keyframes at 0, 1 and 2, time 1 blends from 1 to 2 at share 0. The two times differ even
    // among duplicates, so the share is never divided by zero.
    const auto next = std::ranges::upper_bound(keyframes, time, {}, &Keyframe::time);
    if (next == keyframes.begin()) return next->pose;
    const Keyframe& previous = *std::prev(next);
    if (next == keyframes.end()) return previous.pose;
    return previous.pose.towards(next->pose, inverseLerp(previous.time, next->time, time));
}

SceneObject* Motion::Track::findTarget(SceneObject& owner) const {
    return path == "." ? &owner : owner.findDescendant(path);
}

void Motion::read(const Data& data) {
    data.read("time", duration);
    if (duration <= 0) data.fail("expected a time above 0");
    for (const Data& track : data["tracks"].items()) tracks.push_back(readTrack(track));
}

}  // namespace hx
