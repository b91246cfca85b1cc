#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/AnimationFile.h"

namespace hx {

class ByteReader;
class SceneObject;

/// Reads keyframe files, samples their timelines and poses objects from them.
///
/// The file is little-endian: "TAF", a version byte, an int32 count, that many names of 64 bytes, then for each name a
/// float duration, a counted list of split times and a counted list of frames of 11 floats (position, rotation as
/// x y z w, scale, time). Frames are stored mirrored across the plane x = 0.
class AnimationSystem {
public:
    static constexpr std::string_view MAGIC = "TAF";
    static constexpr int VERSION = 1;
    static constexpr std::size_t NAME_SIZE = 64;

    /// A file that is cut short or whose counts cannot be true logs an error and gives an empty animation.
    static AnimationFile loadAnimationFromStream(ByteReader& reader, std::string_view debugPath = "");
    static AnimationFile loadAnimationFromResource(const std::string& path);
    static std::string readFixedSizeString(ByteReader& reader, std::size_t count);

    /// -1 when no timeline has that name.
    static int timelineIndexForName(const AnimationFile& file, std::string_view name);
    static float timelineDurationForName(const AnimationFile& file, std::string_view name);

    /// The all-zero frame before the first keyframe, and for a timeline that does not exist.
    static Frame sampleFrameAtTime(float time, const Timeline& timeline, AnimationClamp clampType);
    static Frame sampleFrameAtTime(const AnimationFile& file, float time, int objectIndex,
                                   AnimationClamp clampType = AnimationClamp::Clamp);
    static Frame sampleFrameAtTime(const AnimationFile& file, float time, std::string_view name,
                                   AnimationClamp clampType = AnimationClamp::Clamp);

    /// Sets the object's local pose.
    static void animateTransform(SceneObject* object, const Frame& frame);
    static void animateTransform(SceneObject* object, float time, const Timeline& timeline, AnimationClamp clampType);
    static void animateTransform(const AnimationFile& file, SceneObject* object, float time, int objectIndex,
                                 AnimationClamp clampType);
    static void animateTransform(const AnimationFile& file, SceneObject* object, float time, std::string_view name,
                                 AnimationClamp clampType);
};

}  // namespace hx
