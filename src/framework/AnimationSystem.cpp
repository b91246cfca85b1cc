/*
 * Reads keyframe files into timelines and poses scene objects from them. Loading yields one
 * timeline for each name; a format error is logged and gives an empty file. Sampling blends the
 * two keyframes around a time, and the overloads that take an index or a name lead to the one that
 * takes a timeline. For an object that the file lacks, sampling returns the all-zero frame, while
 * animating leaves the scene object as it is.
 */
#include "framework/AnimationSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Bytes.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/CheckedNumber.h"

namespace hx {
namespace {

// Three numbers for position, four for rotation, three for scale and one for the time: 44 bytes.
constexpr std::size_t FRAME_SIZE = 11 * sizeof(float);
// The duration and the counts of splits and frames, 12 bytes, are the least that a timeline takes.
constexpr std::size_t EMPTY_TIMELINE_SIZE = sizeof(float) + 2 * sizeof(std::int32_t);

float readNumber(ByteReader& reader) {
    return checkedNumber(reader.read<float>());
}

Frame readFrame(ByteReader& reader) {
    std::array<float, FRAME_SIZE / sizeof(float)> numbers;
    for (float& number : numbers) number = readNumber(reader);
    const auto [px, py, pz, qx, qy, qz, qw, sx, sy, sz, time] = numbers;
    // Mirrors the pose along x: position (1, 2, 3) becomes (-1, 2, 3). The rotation's y and z must
    // change sign with it, or objects would turn the wrong way.
    return {.position = {-px, py, pz}, .rotation = Quat(qw, qx, -qy, -qz), .scale = {sx, sy, sz}, .timestamp = time};
}

Timeline readTimeline(ByteReader& reader) {
    Timeline timeline;
    timeline.duration = readNumber(reader);
    timeline.splits.resize(reader.readCount(sizeof(float)));
    for (float& split : timeline.splits) split = readNumber(reader);
    // The file leaves out the end of the last clip, so two stored splits make three clips.
    timeline.splits.push_back(timeline.duration);
    timeline.frames.resize(reader.readCount(FRAME_SIZE));
    for (Frame& frame : timeline.frames) frame = readFrame(reader);
    return timeline;
}

const Timeline* timelineAt(const AnimationFile& file, int index) {
    return index >= 0 && index < std::ssize(file.timelines) ? &file.timelines[index] : nullptr;
}

}  // namespace

AnimationFile AnimationSystem::loadAnimationFromStream(ByteReader& reader, std::string_view debugPath) {
    try {
        const bool hasMagic = asText(reader.take(MAGIC.size())) == MAGIC;
        // The version is read first in the condition, so its byte is consumed whatever the magic
        // was. A mismatch is logged and reading goes on.
        if (reader.read<std::uint8_t>() != VERSION || !hasMagic)
            Log::error(".taf file is not correct! for file: '{}'", debugPath);

        AnimationFile file;
        // All names come before the first timeline, and both lists share their order, so an index
        // into one serves for the other.
        file.names.resize(reader.readCount(NAME_SIZE + EMPTY_TIMELINE_SIZE));
        for (std::string& name : file.names) name = readFixedSizeString(reader, NAME_SIZE);
        while (file.timelines.size() < file.names.size()) file.timelines.push_back(readTimeline(reader));
        return file;
    } catch (const FormatError& error) {
        Log::error("Cannot read the keyframes of '{}': {}", debugPath, error.what());
        return {};
    }
}

AnimationFile AnimationSystem::loadAnimationFromResource(const std::string& path) {
    Bytes bytes;
    try {
        // A path that gives nothing goes on as empty bytes to the stream reader.
        bytes = Assets::tryRead(path).value_or(Bytes{});
    } catch (const FormatError& error) {
        Log::error("Cannot read the keyframes of '{}': {}", path, error.what());
        return {};
    }
    ByteReader reader(bytes);
    return loadAnimationFromStream(reader, path);
}

std::string AnimationSystem::readFixedSizeString(ByteReader& reader, std::size_t count) {
    // The count is of characters: the first byte of each tells how many it takes in UTF-8.
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const auto first = reader.read<std::uint8_t>();
        text.push_back(static_cast<char>(first));
        // The byte C3 starts with two ones, so one more byte follows; an ASCII byte gives -1,
        // clamped to 0.
        text.append(asText(reader.take(std::clamp(std::countl_one(first) - 1, 0, 3))));
    }
    // Cuts the zero padding at the end. A name of nothing but zeros becomes empty, as npos + 1 is
    // 0.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

int AnimationSystem::timelineIndexForName(const AnimationFile& file, std::string_view name) {
    const auto found = std::ranges::find(file.names, name);
    // Of several equal names, the first wins.
    return found == file.names.end() ? -1 : static_cast<int>(found - file.names.begin());
}

float AnimationSystem::timelineDurationForName(const AnimationFile& file, std::string_view name) {
    const Timeline* timeline = timelineAt(file, timelineIndexForName(file, name));
    return timeline ? timeline->duration : 0;
}

Frame AnimationSystem::sampleFrameAtTime(float time, const Timeline& timeline, AnimationClamp clampType) {
    const std::vector<Frame>& frames = timeline.frames;
    if (frames.empty()) return {};
    const bool wraps = clampType == AnimationClamp::Repeat && timeline.duration > 0;
    // With a duration of 2, time 5 becomes 1 when repeating and 2 when clamping. A clamped
    // negative time stays negative.
    time = wraps ? repeat(time, timeline.duration) : std::min(time, timeline.duration);

    int& cache = timeline.lastLookupCache;
    // The search resumes at the last match and starts over only when time has gone back. Code that
    // shortens `frames` must reset the cache, or this index may lie past the end.
    if (time < frames[cache].timestamp) cache = 0;
    int match = -1;
    for (int i = cache; i < std::ssize(frames); ++i)
        if (frames[i].timestamp <= time) match = i;
    // Before the first keyframe even the scale is zero.
    if (match < 0) return {};
    cache = match;
    // Past the last keyframe its pose holds, with its own timestamp instead of the time asked for.
    if (match + 1 == std::ssize(frames)) return frames.back();

    const Frame& from = frames[match];
    const Frame& to = frames[match + 1];
    // The search took the last keyframe that is not later than `time`, so the next one is later
    // and the divisor is above zero. Between 1 and 3, time 1.5 gives 0.25.
    const float share = (time - from.timestamp) / (to.timestamp - from.timestamp);
    return {.position = lerp(from.position, to.position, share),
            .rotation = hx::lerp(from.rotation, to.rotation, share),
            .scale = lerp(from.scale, to.scale, share),
            .timestamp = time};
}

Frame AnimationSystem::sampleFrameAtTime(const AnimationFile& file, float time, int objectIndex,
                                         AnimationClamp clampType) {
    const Timeline* timeline = timelineAt(file, objectIndex);
    return timeline ? sampleFrameAtTime(time, *timeline, clampType) : Frame{};
}

Frame AnimationSystem::sampleFrameAtTime(const AnimationFile& file, float time, std::string_view name,
                                         AnimationClamp clampType) {
    return sampleFrameAtTime(file, time, timelineIndexForName(file, name), clampType);
}

void AnimationSystem::animateTransform(SceneObject* object, const Frame& frame) {
    // Replaces the whole local pose, so an all-zero frame also scales the object to nothing.
    object->setLocalPose(frame.position, frame.rotation, frame.scale);
}

void AnimationSystem::animateTransform(SceneObject* object, float time, const Timeline& timeline,
                                       AnimationClamp clampType) {
    animateTransform(object, sampleFrameAtTime(time, timeline, clampType));
}

void AnimationSystem::animateTransform(const AnimationFile& file, SceneObject* object, float time, int objectIndex,
                                       AnimationClamp clampType) {
    if (const Timeline* timeline = timelineAt(file, objectIndex)) animateTransform(object, time, *timeline, clampType);
}

void AnimationSystem::animateTransform(const AnimationFile& file, SceneObject* object, float time,
                                       std::string_view name, AnimationClamp clampType) {
    // Searches the names on every call; a caller that animates in each step can keep the index
    // instead.
    animateTransform(file, object, time, timelineIndexForName(file, name), clampType);
}

}  // namespace hx
