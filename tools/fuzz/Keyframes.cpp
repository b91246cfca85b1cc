/*
 * Feeds arbitrary bytes to the animation reader and samples the timelines it accepts, which must
 * match the names in number and give finite matrices. samples provides a well-formed file to start
 * from.
 */
#include "framework/AnimationSystem.h"
#include "framework/AnimationWriter.h"
#include "fuzz/Target.h"

namespace hx::fuzz {

std::vector<Bytes> samples() {
    const auto frameAt = [](float time) { return Frame{Vec3(time), euler(40 * time, 0, 0), Vec3(1), time}; };
    const Timeline lid{.splits = {0.5f, 2}, .frames = {frameAt(0), frameAt(0.5f), frameAt(2)}, .duration = 2};
    return {writeAnimation({{"lid"}, {lid}})};
}

void feed(ByteSpan bytes) {
    ByteReader reader(bytes);
    const AnimationFile file = AnimationSystem::loadAnimationFromStream(reader);
    require(file.names.size() == file.timelines.size(), "every name has a timeline");
    for (const Timeline& timeline : file.timelines) {
        // Testing the clip before lets the loop run one past the last, so that an index out of
        // range is sampled too; a timeline without clips still gets a round for clip 0.
        for (int clip = 0; timeline.hasClip(clip - 1) || clip == 0; ++clip) {
            for (const float current : {0.0f, 0.7f, 0.3f, 1.0f}) {
                const float time = timeline.clipStart(clip) + timeline.clipLength(clip) * current;
                for (const auto clamp : {AnimationClamp::Clamp, AnimationClamp::Repeat}) {
                    const Frame frame = AnimationSystem::sampleFrameAtTime(time, timeline, clamp);
                    requireFinite(composeMatrix(frame.position, frame.rotation, frame.scale));
                }
            }
        }
    }
}

}  // namespace hx::fuzz
