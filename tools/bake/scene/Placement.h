#pragma once

#include "Settings.h"
#include "engine/scene/Pose.h"

namespace hx::bake {

/// How the numbers that an author writes become a local x, y and z.
struct Space {
    /// Plain x, y, z rather than a panel's [right, up, out].
    bool upright = false;

    /// From two or three numbers; zero for null.
    Vec3 point(const Data& written) const;
    /// From three numbers or one.
    Vec3 size(const Data& written) const;
    /// From [right, up, out], where an upright thing's "out" is y. Mirrors.
    Vec3 fromShape(Vec3 v) const { return upright ? Vec3(v.x, v.z, v.y) : Vec3(-v.x, -v.z, v.y); }
    Quat turn(float degrees) const { return angleAxis(upright ? degrees : -degrees, axis::up); }
    Quat tilt(Vec2 degrees) const;
};

/// `tilt` as one number or two.
Vec2 readTilt(const Data& written);

/// The space that the settings are written in, inside something that is written in `outer`.
Space spaceOf(const Settings& settings, Space outer = {});
/// What the side, the layout and the pose keys add up to. `sides` is the shell's map of them.
Pose poseOf(const Settings& settings, Space space, const Data& sides);
bool isPlacementKey(std::string_view key);

}  // namespace hx::bake
