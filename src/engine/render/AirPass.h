#pragma once

#include "engine/render/RenderFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace hx {

class LightBeam;
class Sky;

/// Draws what has no surface: the sky, beams of light and particles. All of it is tested against the solids' depth.
class AirPass {
public:
    explicit AirPass(TextureCache& textures);

    void drawSky(const RenderFrame& frame, const Sky& sky);
    void drawBeams(const RenderFrame& frame);
    void drawParticles(const RenderFrame& frame);

private:
    struct BeamVertex {
        Vec3 position, normal;
        Vec2 uv;
    };
    struct SpriteVertex {
        Vec3 position;
        /// With the height above the floor as a third.
        Vec3 uv;
        Pixel color;
    };

    void writeFarWall(const LightBeam& beam, Vec3 eye);
    /// Returns the pixels across the written sprite's narrower side, if it was written.
    std::optional<float> writeSprite(const Sprite& sprite, const ParticleSettings& settings, const RenderFrame& frame);

    TextureCache& textures_;
    gl::Variants skyShader_{"sky", {}}, beamShader_{"beam", {}}, spriteShader_{"sprite", {}};
    gl::Stream beamStream_, spriteStream_;
    /// Reads the first level without working out which to read, for sprites larger on the screen than their picture.
    gl::Sampler enlarging_;
    /// Sprites have been drawn with both ways of reading their picture (see `drawParticles`).
    bool warmed_ = false;
    std::vector<BeamVertex> beamVertices_;
    std::vector<SpriteVertex> spriteVertices_;
    std::vector<Sprite> sprites_;
    std::vector<uint32_t> indices_;
};

}  // namespace hx
