/*
 * Builds an object's timeline clip by clip. Each clip is read into keys, which are offsets from
 * the rest pose at a share of the clip's time, and the move to each key is cut into frames close
 * enough for straight interpolation. The clips share `current`, the offset where the last one
 * ended, and `timeline`, which grows at its end, so they must be added in the order they play.
 */
#include "Clips.h"

#include <algorithm>

namespace hx::bake {
namespace {

constexpr float widestStep = 7.5f;  ///< degrees between keyframes
constexpr int stepsOfEasing = 12;
constexpr int stepsOfSpringing = 36;
/// Two keyframes never share a moment: the later would show at the end of the clip before.
constexpr float instant = 1e-4f;

// One of these makes the clip itself a key. `pivot` and `ease` are left out because beside a
// `keys` list they are defaults for its keys.
constexpr std::string_view offsetKeys[] = {"at", "position", "rotation", "scale", "tilt", "turn"};

// Four parabolas that meet at 1: at t = `fall` the first gives 7.5625 / 2.75² = 1 and the second
// 7.5625 * (0.5 / 2.75)² + 0.75 = 1.
float bounce(float t) {
    constexpr float fall = 1 / 2.75f;
    const auto arc = [&](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < fall) return arc(0, 0);
    if (t < 2 * fall) return arc(1.5f * fall, 0.75f);
    return t < 2.5f * fall ? arc(2.25f * fall, 0.9375f) : arc(2.625f * fall, 0.984375f);
}

Data evaluateExcept(const Written& map, std::string_view skipped = "") {
    Data value = Data::map();
    value.source = {map.node->file, map.node->line};
    for (const Node& entry : map.node->entries()) {
        if (!isControlKey(entry.key) && entry.key != skipped) value.set(entry.key, map.at(entry).evaluate());
    }
    return value;
}

}  // namespace

TimelineBuilder::Offset TimelineBuilder::Offset::towards(const Offset& other, float t) const {
    return {.at = glm::mix(at, other.at, t),
            .position = glm::mix(position, other.position, t),
            .rotation = glm::mix(rotation, other.rotation, t),
            .scale = glm::mix(scale, other.scale, t),
            .pivot = glm::mix(pivot, other.pivot, t),
            .tilt = glm::mix(tilt, other.tilt, t),
            .turn = glm::mix(turn, other.turn, t)};
}

// Adds up differences of written degrees, not the angle between orientations, so a `turn` from 0
// to 360 counts as 360 and gets its frames although both ends look alike.
float TimelineBuilder::Offset::angleTo(const Offset& other) const {
    return distance(rotation, other.rotation) + distance(tilt, other.tilt) + std::abs(turn - other.turn);
}

TimelineBuilder::TimelineBuilder(const Pose& restPose, Space writtenIn) : rest(restPose), space(writtenIn) {
    addFrame(current, 0);
}

float TimelineBuilder::eased(Easing easing, float t) {
    switch (easing) {
        case Easing::In: return ease(Ease::InQuad, t);
        case Easing::Out: return ease(Ease::OutQuad, t);
        case Easing::InOut: return ease(Ease::InOutSine, t);
        case Easing::Back: return ease(Ease::OutBack, t);
        case Easing::Bounce: return bounce(t);
        // The cosine is 0 at t = 1, as 6.5 pi is a quarter turn past three full ones, so the swing
        // ends at its goal.
        case Easing::Elastic: return 1 - std::exp2(-8 * t) * std::cos(t * 6.5f * pi);
        default: return t;
    }
}

// Starts from a neutral offset, not from the key before: a key that leaves out `rotation` returns
// to that of the rest pose. Only pivot and easing come from `defaults`.
TimelineBuilder::Key TimelineBuilder::readKey(const Data& written, const Key& defaults, float seconds) const {
    Key key{.offset = {.pivot = defaults.offset.pivot}, .easing = defaults.easing};
    key.offset.at = space.point(written["at"]);
    key.offset.tilt = readTilt(written["tilt"]);
    written.read("position", key.offset.position);
    written.read("rotation", key.offset.rotation);
    written.read("scale", key.offset.scale);
    written.read("turn", key.offset.turn);
    written.read("ease", key.easing, {"linear", "in", "out", "inOut", "back", "bounce", "elastic"});
    if (!written["pivot"].isNull()) key.offset.pivot = space.point(written["pivot"]);
    if (!written["t"].isNull()) key.share = written["t"].as<float>();
    // 1.5 in a clip of 3 seconds gives a share of 0.5, and wins over `t` when both are written.
    if (!written["second"].isNull()) key.share = written["second"].as<float>() / seconds;
    written.rejectUnknownKeys();
    return key;
}

std::vector<TimelineBuilder::Key> TimelineBuilder::readKeys(const Written& list, const Key& defaults,
                                                            float seconds) const {
    std::vector<Key> keys;
    float earliest = 0;
    for (const Instance& entry : instancesOf(list)) {
        keys.push_back(readKey(evaluateExcept(entry), defaults, seconds));
        const float share = keys.back().share.value_or(earliest);
        // The slack above 1 allows for rounding in that division; `append` puts such a key at the
        // exact end of the clip.
        if (share < earliest || share > 1 + instant) entry.node->fail("expected keys in order, and within their clip");
        earliest = share;
    }
    return keys;
}

void TimelineBuilder::addClip(const Written& clip, float seconds) {
    const Data settings = evaluateExcept(clip, "keys");
    settings.read("time", seconds);
    // Must come before `readKey`, which divides by `seconds`.
    if (seconds <= 0) settings.fail("expected a time above 0");
    const Data& from = settings["from"];
    const Key own = readKey(settings, {.offset = current}, seconds);

    const Node* list = clip.node->find("keys");
    std::vector<Key> keys = list ? readKeys(clip.at(*list), own, seconds) : std::vector<Key>();
    if (std::ranges::any_of(offsetKeys, [&](std::string_view key) { return settings.has(key); })) {
        if (list) list->fail("expected either 'keys' or the one key on the clip itself");
        keys.push_back(own);
    }
    if (!from.isNull()) {
        // With nothing else written `own` is a neutral offset, so `from` alone leads back to the
        // rest pose.
        if (keys.empty()) keys.push_back(own);
        // In a later clip this key makes a jump that lasts one `instant`; at time 0 it replaces
        // the first frame.
        keys.insert(keys.begin(), readKey(from, own, seconds))->share = 0;
    }
    append(std::move(keys), seconds);
}

void TimelineBuilder::addKeys(const Written& keys, float seconds) {
    append(readKeys(keys, {}, seconds), seconds);
}

/// Keys without a share divide evenly the time between their neighbours that have one.
void TimelineBuilder::spread(std::vector<Key>& keys) {
    if (!keys.empty() && !keys.back().share) keys.back().share = 1;
    float previous = 0;
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        const auto next = std::find_if(key, keys.end(), [](const Key& other) { return other.share.has_value(); });
        // For three keys without shares the last has got 1, the first gets 0 + 1 / 3, and the
        // second 1/3 + (2/3) / 2 = 2/3.
        if (next != key) key->share = previous + (*next->share - previous) / static_cast<float>(next - key + 1);
        previous = *key->share;
    }
}

void TimelineBuilder::append(std::vector<Key> keys, float seconds) {
    spread(keys);
    const float start = timeline.duration;
    timeline.duration += seconds;
    timeline.splits.push_back(timeline.duration);
    for (const Key& key : keys) moveTo(key, *key.share >= 1 ? timeline.duration : start + seconds * *key.share);
    // Holds the last offset to the end of the clip, which makes a clip without keys a pause.
    if (timeline.frames.back().timestamp < timeline.duration) addFrame(current, timeline.duration);
}

void TimelineBuilder::moveTo(const Key& key, float time) {
    // The hinge of something that has not swung can move without anybody seeing it.
    if (current.angleTo({}) == 0 && current.scale == Vec3(1)) current.pivot = key.offset.pivot;

    const float start = timeline.frames.back().timestamp;
    if (time == 0) {
        timeline.frames.clear();
    } else if (time < start + instant) {
        time = start + instant;
    } else {
        const int forEasing = key.easing == Easing::Linear  ? 1
                              : key.easing < Easing::Bounce ? stepsOfEasing
                                                            : stepsOfSpringing;
        // An ease such as t squared ends at twice its mean speed, so its steps are half as wide:
        // 90 degrees take 24 steps, but 12 when linear.
        const float haste = key.easing == Easing::Linear ? 1 : 2;
        const int steps =
            std::max(forEasing, static_cast<int>(std::ceil(current.angleTo(key.offset) * haste / widestStep)));
        // Timestamps are evenly spaced, and easing shapes only the offsets. `current` has to stay
        // the starting point until the loop is done.
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            addFrame(current.towards(key.offset, eased(key.easing, t)), lerp(start, time, t));
        }
    }
    current = key.offset;
    addFrame(current, time);
}

void TimelineBuilder::addFrame(const Offset& offset, float time) {
    const Quat swing = euler(offset.rotation) * space.tilt(offset.tilt) * space.turn(offset.turn);
    // Puts the scaled and turned pivot back where it was, plus `at`. A pivot of (1, 0, 0) after a
    // half turn about y needs (1, 0, 0) - (-1, 0, 0) = (2, 0, 0).
    const Vec3 shift = offset.at + offset.pivot - swing * (offset.scale * offset.pivot);
    Quat rotation = rest.rotation * swing;
    // A quaternion and its negative are the same rotation; the one nearer to the last frame keeps
    // interpolation on the short way round.
    if (!timeline.frames.empty() && dot(rotation, timeline.frames.back().rotation) < 0) rotation = -rotation;
    timeline.frames.push_back({.position = rest.position + offset.position + rest.rotation * (rest.scale * shift),
                               .rotation = rotation,
                               .scale = rest.scale * offset.scale,
                               .timestamp = time});
}

}  // namespace hx::bake
