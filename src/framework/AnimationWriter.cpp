/*
 * Turns an animation into the bytes of a keyframe file: the header, the names, then one block per
 * timeline in list order.
 */
#include "framework/AnimationWriter.h"

#include "framework/AnimationSystem.h"

namespace hx {
namespace {

void writeTimeline(ByteWriter& writer, const Timeline& timeline) {
    writer.write(timeline.duration);
    // The end of the last clip is the duration, and is not stored again.
    std::vector<float> splits = timeline.splits;
    // With a duration of 2, the splits {0.5, 2} are stored as {0.5}.
    if (!splits.empty()) splits.pop_back();
    writer.writeVector(splits);
    writer.writeCount(timeline.frames.size());
    for (const auto& [p, q, s, time] : timeline.frames) {
        // Negating x of the position, and y and z of the rotation, mirrors the pose across x = 0.
        for (float number : {-p.x, p.y, p.z, q.x, -q.y, -q.z, q.w, s.x, s.y, s.z, time}) writer.write(number);
    }
}

}  // namespace

Bytes writeAnimation(const AnimationFile& file) {
    ByteWriter writer;
    writer.append(asBytes(AnimationSystem::MAGIC));
    writer.write<uint8_t>(AnimationSystem::VERSION);
    writer.writeCount(file.names.size());
    for (std::string name : file.names) {
        // Zero bytes fill up a short name and a long one is cut, since each name takes exactly 64
        // bytes.
        name.resize(AnimationSystem::NAME_SIZE);
        writer.append(asBytes(name));
    }
    for (const Timeline& timeline : file.timelines) writeTimeline(writer, timeline);
    return std::move(writer.bytes);
}

}  // namespace hx
