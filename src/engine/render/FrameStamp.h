#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/DrawList.h"

namespace hx {

/// All that the picture of a frame depends on but the particles, boiled down to one number: the output, the settings,
/// the camera, the sky and finish, every running light, beam, mesh and particle system with its pose and material, and
/// the interface's triangles with their pictures.
uint64_t frameStamp(const gl::Viewport& output, const ui::DrawList& interface);

/// Tells a frame that would look as the last one drawn did. Particles count as moved once one of them has gone a
/// pixel or changed by a step of displayed colour since then: a mist that drifts a few pixels a second needs no more
/// pictures than that.
class FrameWatch {
public:
    /// True when the frame must be drawn, which it is then taken to be.
    bool changed(const gl::Viewport& output, const ui::DrawList& interface);
    /// Makes the next frame count as changed.
    void forget() { stamp_.reset(); }

private:
    std::optional<uint64_t> stamp_;
    std::vector<Sprite> sprites_, drawnSprites_;
};

}  // namespace hx
