/*
 * Reads hand-written keyframe bytes into timelines and samples poses from timelines built in
 * memory. `keyframeFile` gives one valid file, and `load` runs it through the reader under the
 * name "test". The damage tests change or cut a copy of those bytes, so they depend on the offsets
 * declared here matching the order in which `keyframeFile` writes.
 */
#include "framework/AnimationSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"

namespace hx {
namespace {

// Where the counts of `keyframeFile` lie.
constexpr std::size_t TIMELINE_COUNT = 4, SPLIT_COUNT = 76, FRAME_COUNT = 84;
// The frames start at 88, after the count at 84, and a position takes 3 * 4 = 12 bytes, so the
// first rotation lies at 100.
constexpr std::size_t FIRST_ROTATION = 100;

/// One timeline of 2 s, split at 0.5 s, with two frames. Written by hand, so as not to share a mistake with the writer.
Bytes keyframeFile(std::string name = "lid") {
    ByteWriter out;
    out.append(asBytes("TAF\1"));
    out.writeCount(1);
    // Pads the name with zeros to its fixed 64 bytes. A name of 64 characters therefore has no
    // zero after it, which the reader must survive.
    name.resize(64);
    out.append(asBytes(name));
    out.write(2.0f);
    out.writeVector(std::vector{0.5f});
    out.writeCount(2);
    out.write(std::array<float, 11>{1, 2, 3, 0.1f, 0.2f, 0.3f, 0.9f, 4, 5, 6, 0});
    out.write(std::array<float, 11>{5, 2, 3, 0, 0, 0, 1, 4, 5, 6, 2});
    return out.bytes;
}

AnimationFile load(ByteSpan bytes) {
    ByteReader reader(bytes);
    return AnimationSystem::loadAnimationFromStream(reader, "test");
}

TEST(AnimationSystem, ReadsNamesClipsAndMirroredFrames) {
    const AnimationFile file = load(keyframeFile());
    ASSERT_EQ(file.names, std::vector<std::string>{"lid"});
    const Timeline& timeline = file.timelines.at(0);
    // The file holds only the split at 0.5; the duration is added as the last one, so the second
    // clip lasts 2 - 0.5 = 1.5 s.
    EXPECT_EQ(timeline.splits, (std::vector{0.5f, 2.0f}));
    EXPECT_EQ(timeline.clipLength(1), 1.5f);
    EXPECT_EQ(timeline.frames[0].position, Vec3(-1, 2, 3));
    // `Quat` takes w first, while the file stores x, y, z, w. Mirroring in x negates position x
    // and rotation y and z.
    EXPECT_EQ(timeline.frames[0].rotation, Quat(0.9f, 0.1f, -0.2f, -0.3f));
    EXPECT_EQ(timeline.frames[0].scale, Vec3(4, 5, 6));
    EXPECT_EQ(AnimationSystem::timelineIndexForName(file, "Lid"), -1);
    EXPECT_EQ(load(keyframeFile(std::string(64, 'x'))).names.at(0).size(), 64u);
}

TEST(AnimationSystem, ReadsOnPastAWrongMagic) {
    LogCapture log;
    Bytes bytes = keyframeFile();
    bytes[0] = 'X';
    EXPECT_EQ(load(bytes).timelines.size(), 1u);
    EXPECT_TRUE(log.contains(".taf file is not correct! for file: 'test'"));
}

TEST(AnimationSystem, GivesAnEmptyAnimationForADamagedFile) {
    const Bytes whole = keyframeFile();
    std::vector<Bytes> damaged;
    for (std::size_t size = 0; size < whole.size(); ++size) damaged.emplace_back(whole.begin(), whole.begin() + size);
    for (const std::size_t place : {TIMELINE_COUNT, SPLIT_COUNT, FRAME_COUNT})
        for (const std::int32_t count : {-1, 0x7fffffff}) std::memcpy(&damaged.emplace_back(whole)[place], &count, 4);
    // A rotation whose square overflows gave a pose that was not finite.
    for (const float number : {3.9e25f, NAN}) std::memcpy(&damaged.emplace_back(whole)[FIRST_ROTATION], &number, 4);

    for (const Bytes& bytes : damaged) {
        LogCapture log;
        const AnimationFile file = load(bytes);
        EXPECT_TRUE(file.names.empty() && file.timelines.empty());
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

TEST(AnimationSystem, SamplesInAnyOrder) {
    const auto key = [](float time, float x) { return Frame{{x, 0, 0}, Quat(), Vec3(1), time}; };
    // Two keys share time 1, which makes a jump: sampling exactly there gives the later key, 10,
    // and 1.5 lies halfway from 10 to 20. Repeat wraps 2.25 to 0.25 and -0.5 to 1.5.
    const Timeline timeline{.splits = {2}, .frames = {key(0, 0), key(1, 4), key(1, 10), key(2, 20)}, .duration = 2};
    using enum AnimationClamp;
    const struct {
        float time;
        AnimationClamp clamp;
        float x;
    } cases[] = {{1.5f, Clamp, 15}, {0.25f, Clamp, 1},  {1, Clamp, 10},
                 {9, Clamp, 20},    {2.25f, Repeat, 1}, {-0.5f, Repeat, 15}};
    for (const auto& [time, clamp, x] : cases)
        EXPECT_EQ(AnimationSystem::sampleFrameAtTime(time, timeline, clamp).position.x, x) << time;

    // A clamped time before the first key, like a timeline without frames, gives a scale of zero.
    EXPECT_EQ(AnimationSystem::sampleFrameAtTime(-0.5f, timeline, Clamp).scale, Vec3(0));
    EXPECT_EQ(AnimationSystem::sampleFrameAtTime(0, Timeline{}, Clamp).scale, Vec3(0));
}

}  // namespace
}  // namespace hx
