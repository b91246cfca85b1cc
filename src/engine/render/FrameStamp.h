#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/DrawList.h"

namespace hx {

/// All that the scene's picture depends on but its beams and where its particles are, boiled down to one number: the
/// output, the settings, the camera, the sky and finish, and every running light, mesh and particle system with its
/// pose and material.
uint64_t sceneStamp(const gl::Viewport& output);
/// What is drawn over the scene as a frame keeps it, but the particles: the running beams, with their haze as it
/// drifts, and the interface's triangles with their pictures, boiled down to one number.
uint64_t overlayStamp(const ui::DrawList& interface);

/// Tells a frame that would look as the last one drawn did. Particles count as moved once one of them has gone a
/// pixel or changed by a step of displayed colour since then: a mist that drifts a few pixels a second needs no more
/// pictures than that.
class FrameWatch {
public:
    enum class Change {
        None,
        /// Only what lies over the scene: its beams, its particles or the interface.
        Overlay,
        Whole
    };

    /// What of the frame must be drawn, which it is then taken to be.
    Change changed(const gl::Viewport& output, const ui::DrawList& interface);
    /// Makes the next frame count as changed throughout.
    void forget() { sceneStamp_.reset(); }

private:
    std::optional<uint64_t> sceneStamp_, overlayStamp_;
    std::vector<Sprite> sprites_, drawnSprites_;
};

}  // namespace hx
