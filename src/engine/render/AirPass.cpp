#include "engine/render/AirPass.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/scene/LightBeam.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

constexpr int beamSegments = 48;
/// A sprite is cut to an octagon: the corners of its picture are empty, and would cost as much as the rest.
constexpr float cut = 0.2071f;
constexpr Vec2 spriteOutline[] = {{cut, 0.5f},   {0.5f, cut},   {0.5f, -cut}, {cut, -0.5f},
                                  {-cut, -0.5f}, {-0.5f, -cut}, {-0.5f, cut}, {-cut, 0.5f}};
/// A sprite fades out as the camera comes between these many of its sizes, before it can fill the screen.
constexpr float fadedAtSizes = 0.9f;
constexpr float wholeAtSizes = 1.7f;
constexpr float floorFadeSizes = 0.2f;
constexpr float faintestAlpha = 2.0f / 255;
/// A sprite this many times as wide as its picture, or wider, is drawn from the first level whatever the filter. Each
/// of the picture's axes may then take up to 1.3 texels a pixel on the screen, where the device still rounds to the
/// first level.
constexpr float enlargedPictures = 1.1f;

void setColor(GLint location, Vec3 color) {
    glUniform3f(location, color.r, color.g, color.b);
}

}  // namespace

AirPass::AirPass(TextureCache& textures)
    : textures_(textures),
      beamStream_(sizeof(BeamVertex), {{3, GL_FLOAT, offsetof(BeamVertex, position)},
                                       {3, GL_FLOAT, offsetof(BeamVertex, normal)},
                                       {2, GL_FLOAT, offsetof(BeamVertex, uv)}}),
      spriteStream_(sizeof(SpriteVertex), {{3, GL_FLOAT, offsetof(SpriteVertex, position)},
                                           {3, GL_FLOAT, offsetof(SpriteVertex, uv)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(SpriteVertex, color)}}) {
    // Room for the fullest system, so that a frame need not allocate when a burst comes.
    // A cut at the floor can add a corner.
    constexpr size_t corners = std::size(spriteOutline) + 1;
    sprites_.reserve(ParticleSystem::mostParticles);
    spriteVertices_.reserve(ParticleSystem::mostParticles * corners);
    indices_.reserve(ParticleSystem::mostParticles * 3 * (corners - 2));
    glSamplerParameteri(enlarging_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(enlarging_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // As the pictures repeat.
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glSamplerParameteri(enlarging_, axis, GL_REPEAT);
}

void AirPass::drawSky(const RenderFrame& frame, const Sky& sky) {
    const gl::Program& shader = skyShader_.use({});
    const Mat4 unproject = inverse(frame.uniforms.viewProjection);
    glUniformMatrix4fv(shader["unproject"], 1, GL_FALSE, &unproject[0][0]);
    setColor(shader["zenith"], toLight(sky.zenith));
    setColor(shader["horizon"], toLight(sky.horizon));
    setColor(shader["ground"], toLight(sky.ground));
    gl::setDepth(gl::Depth::Test);
    gl::setBlending(gl::Blending::Replace);
    gl::drawViewport();
}

void AirPass::drawBeams(const RenderFrame& frame) {
    gl::setDepth(gl::Depth::Test);
    gl::setBlending(gl::Blending::Add);
    for (const LightBeam* beam : LightBeam::all()) {
        const float strength = beam->color.a * beam->opacity;
        if (strength < faintestAlpha) continue;
        writeFarWall(*beam, frame.eye);
        setColor(beamShader_.use({})["color"], Vec3(beam->color) * strength);
        beamStream_.write(beamVertices_, indices_);
        gl::drawTriangles(0, indices_.size());
    }
}

void AirPass::writeFarWall(const LightBeam& beam, Vec3 eye) {
    const SceneObject& object = beam.object();
    const Quat rotation = object.rotation();
    const float flare = std::tan(radians(beam.angle) / 2);
    const float endRadius = beam.startRadius + beam.length * flare;
    beamVertices_.clear();
    indices_.clear();
    for (uint32_t i = 0; i <= beamSegments; ++i) {
        const float around = static_cast<float>(i) / beamSegments;
        const Vec2 outward(std::cos(around * 2 * pi), std::sin(around * 2 * pi));
        const Vec3 normal = rotation * normalized(Vec3(outward, -flare));
        const Vec3 start = object.toWorld({outward * beam.startRadius, 0});
        beamVertices_.push_back({start, normal, {around, 0}});
        beamVertices_.push_back({object.toWorld({outward * endRadius, beam.length}), normal, {around, 1}});
        if (i > 0 && dot(start - eye, normal) > 0) {
            indices_.insert(indices_.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
        }
    }
}

void AirPass::drawParticles(const RenderFrame& frame) {
    gl::setDepth(gl::Depth::Test);
    gl::setBlending(gl::Blending::Over);
    for (const ParticleSystem* system : ParticleSystem::all()) {
        sprites_.clear();
        system->appendSprites(sprites_);
        if (!system->settings.additive) {
            std::ranges::sort(sprites_, std::greater(),
                              [&](const Sprite& sprite) { return dot(sprite.position, frame.forward); });
        }
        spriteVertices_.clear();
        indices_.clear();
        float narrowest = infinity;
        for (const Sprite& sprite : sprites_) {
            if (const auto across = writeSprite(sprite, system->settings, frame)) {
                narrowest = std::min(narrowest, *across);
            }
        }
        if (indices_.empty()) continue;

        // Working out which level to read is a good share of what a software renderer pays for a fetch.
        const GLuint picture = textures_.picture(system->settings.picture);
        const glm::ivec2 pictureSize = textures_.pictureSize(picture);
        const auto pictureWidth = static_cast<float>(std::max(pictureSize.x, pictureSize.y));
        const bool enlarged = pictureWidth > 0 && narrowest >= enlargedPictures * pictureWidth;
        gl::bind(gl::Unit::picture, picture);
        spriteShader_.use({});
        spriteStream_.write(spriteVertices_, indices_);
        if (Platform::graphics.software && !std::exchange(warmed_, true)) {
            // In software the device compiles a program of its own for each way of reading a picture, at the first
            // draw that reads it so. The first sprites are drawn both ways here, out of sight, so that sprites that
            // come later the other way compile nothing in the middle of play.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 0, 0);
            glBindSampler(static_cast<GLuint>(gl::Unit::picture), enlarged ? 0 : enlarging_);
            gl::drawTriangles(0, indices_.size());
            glBindSampler(static_cast<GLuint>(gl::Unit::picture), 0);
            glDisable(GL_SCISSOR_TEST);
        }
        if (enlarged) glBindSampler(static_cast<GLuint>(gl::Unit::picture), enlarging_);
        gl::drawTriangles(0, indices_.size());
        if (enlarged) glBindSampler(static_cast<GLuint>(gl::Unit::picture), 0);
    }
}

std::optional<float> AirPass::writeSprite(const Sprite& sprite, const ParticleSettings& settings,
                                          const RenderFrame& frame) {
    if (sprite.size <= 0) return std::nullopt;
    const float depth = dot(sprite.position - frame.eye, frame.forward);
    const float fog = clamp01(depth * frame.uniforms.fogRamp.x + frame.uniforms.fogRamp.y);
    const float alpha = sprite.color.a * (1 - fog) * inverseLerp(fadedAtSizes, wholeAtSizes, depth / sprite.size);
    if (alpha < faintestAlpha) return std::nullopt;

    const Pixel color = toBytes({Vec3(sprite.color) * alpha, settings.additive ? 0 : alpha});
    const Vec2 turn = Vec2(std::cos(sprite.angle), std::sin(sprite.angle)) * sprite.size;
    const Vec3 wide = frame.right * settings.aspect;
    const Vec3 across = wide * turn.x + frame.up * turn.y, along = frame.up * turn.x - wide * turn.y;
    const auto first = static_cast<uint32_t>(spriteVertices_.size());
    const auto cornerAt = [&](Vec2 corner) -> SpriteVertex {
        const Vec3 position = sprite.position + across * corner.x + along * corner.y;
        const float clearance = sprite.floor ? (position.y - *sprite.floor) / (sprite.size * floorFadeSizes) : 1;
        return {position, {corner + 0.5f, clearance}, color};
    };
    // Below the floor a sprite adds nothing, so its outline is cut there. What its corners carry changes evenly over
    // its face, so the corners on the cut hand on what the pixels there had.
    for (size_t i = 0; i < std::size(spriteOutline); ++i) {
        const SpriteVertex from = cornerAt(spriteOutline[i]);
        const SpriteVertex to = cornerAt(spriteOutline[(i + 1) % std::size(spriteOutline)]);
        if (from.uv.z >= 0) spriteVertices_.push_back(from);
        if ((from.uv.z < 0) != (to.uv.z < 0)) {
            const float share = from.uv.z / (from.uv.z - to.uv.z);
            const Vec2 corner = mix(spriteOutline[i], spriteOutline[(i + 1) % std::size(spriteOutline)], share);
            spriteVertices_.push_back({mix(from.position, to.position, share), {corner + 0.5f, 0}, color});
        }
    }
    const auto last = static_cast<uint32_t>(spriteVertices_.size());
    if (last - first < 3) {
        spriteVertices_.resize(first);
        return std::nullopt;
    }
    for (uint32_t i = first + 2; i < last; ++i) indices_.insert(indices_.end(), {first, i - 1, i});
    // The sides of the picture lie at least this far apart, however the sprite is stretched and turned; a sprite
    // faces the camera, and so is as large on the screen all over.
    return sprite.size * std::min(settings.aspect, 1.0f) * frame.pixelsPerUnit / depth;
}

}  // namespace hx
