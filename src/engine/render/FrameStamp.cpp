/*
 * Tells whether the picture would differ from the one last drawn, and whether the scene or just
 * what lies over it has to be drawn again. What shapes the scene is mixed into one 64-bit stamp,
 * and the beams and the interface into another. Sprites are compared one by one instead, since
 * most of their movement may be too small to see. `FrameWatch::changed` compares all three with
 * what it kept when it last reported a change.
 */
#include "engine/render/FrameStamp.h"

#include <cstring>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/LightBeam.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// The haze of a beam drifts by about a hundredth of its brightness in a second, less than a step of a displayed
/// colour: a few pictures a second show it as smoothly as sixty.
constexpr float beamFramesPerSecond = 4;

/// Mixes words, eight bytes at a time. Only whole values go in, so that no padding is read.
class Stamp {
public:
    // The bytes that are left over go in as a last word with their number in its top byte, which
    // at most seven bytes leave free on a little-endian machine. So 1 2 and 1 2 0 differ, and even
    // an empty list mixes in one word.
    void bytes(const void* data, size_t size) {
        const auto* from = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, from += 8) {
            uint64_t word;
            std::memcpy(&word, from, 8);
            mix(word);
        }
        uint64_t rest = 0;
        // An empty vector's data may be null, which memcpy must not be given even for no bytes.
        if (size > 0) std::memcpy(&rest, from, size);
        mix(rest ^ (uint64_t(size) << 56));
    }
    /// For numbers, pointers, enumerations and the vectors and matrices of floats, which have no padding.
    template <class T>
    void add(const T& value) {
        // Reads the value's raw bytes, so a type with padding could give two stamps for equal
        // values, and one that holds a pointer to its contents would give the address and not the
        // contents.
        bytes(&value, sizeof value);
    }
    uint64_t value() const { return state_; }

private:
    void mix(uint64_t word) {
        // Multiplying after each word makes the order count. It carries differences upwards only,
        // so the shift brings the high bits back down. Both steps can be undone, so a difference
        // in a single word is never lost.
        state_ = (state_ ^ word) * 0x9e3779b97f4a7c15ull;
        state_ ^= state_ >> 29;
    }

    uint64_t state_ = 0xcbf29ce484222325ull;
};

// A setting that changes the picture must be added here, or a change to it alone would bring no
// new frame.
void addSettings(Stamp& stamp, const gl::Viewport& output) {
    stamp.add(output.framebuffer);
    stamp.add(output.origin);
    stamp.add(output.size);
    stamp.add(Screen::width);
    stamp.add(Screen::height);
    const Quality& quality = RenderSettings::quality;
    stamp.add(quality.antiAliasing);
    stamp.add(quality.textureLimit);
    stamp.add(quality.shadows);
    stamp.add(quality.relief);
    stamp.add(quality.lights);
    const Lighting& lighting = RenderSettings::lighting;
    for (Color color : {lighting.ambientColor, lighting.reflectionColor, lighting.fillColor, lighting.fogColor}) {
        stamp.add(color);
    }
    for (float value : {lighting.ambientIntensity, lighting.reflectionIntensity, lighting.fillIntensity,
                        lighting.stageRadius, lighting.fogStart, lighting.fogEnd}) {
        stamp.add(value);
    }
    stamp.add(lighting.fillOffset);
    stamp.add(lighting.stageCenter);
    stamp.add(lighting.fog);
    stamp.add(RenderSettings::sceneRect);
}

void addView(Stamp& stamp) {
    const Camera* camera = Camera::main();
    // Goes in even when null, so that gaining or losing the camera is a change. Without one,
    // neither the sky nor the volumes matter.
    stamp.add(camera);
    if (!camera) return;
    stamp.add(camera->object().worldMatrix());
    stamp.add(camera->projectionMatrix());
    stamp.add(camera->pixelSize());
    stamp.add(camera->clear);
    stamp.add(camera->backgroundColor);
    if (!Sky::all().empty()) {
        // The last sky in the list is the one that counts, and likewise the last volume below.
        const Sky& sky = *Sky::all().back();
        for (Color color : {sky.zenith, sky.horizon, sky.ground}) stamp.add(color);
    }
    const auto& volumes = PostProcessVolume::all();
    stamp.add(volumes.empty() ? nullptr : volumes.back());
    if (volumes.empty()) return;
    const PostProcessProfile& profile = volumes.back()->profile;
    for (float value : {profile.bloom, profile.vignette, profile.exposure, profile.saturation, profile.contrast}) {
        stamp.add(value);
    }
    stamp.add(profile.tint);
    // Whether there is a lens goes in ahead of its numbers, so that its coming or going always
    // mixes in something different.
    stamp.add(profile.lensDistortion.has_value());
    if (const auto& lens = profile.lensDistortion) {
        for (float value : {lens->intensity, lens->intensityX, lens->intensityY, lens->centerX, lens->centerY}) {
            stamp.add(value);
        }
    }
}

// The address of each light goes in with its values, so one light put in place of another just
// like it is a change as well.
void addLights(Stamp& stamp) {
    for (const Light* light : Light::all()) {
        stamp.add(light);
        stamp.add(light->object().worldMatrix());
        stamp.add(light->type);
        stamp.add(light->color);
        for (float value : {light->intensity, light->range, light->spotAngle}) stamp.add(value);
        stamp.add(light->shadows);
    }
}

/// Beams are drawn over the scene that a frame keeps, with what is blended and the particles.
void addBeams(Stamp& stamp) {
    for (const LightBeam* beam : LightBeam::all()) {
        stamp.add(beam);
        stamp.add(beam->object().worldMatrix());
        stamp.add(beam->color);
        for (float value : {beam->opacity, beam->length, beam->angle, beam->startRadius}) stamp.add(value);
    }
    // The haze drifts with no field of the beam changing, so the clock goes in, in steps of a
    // quarter second: 10.3 and 10.49 both give 41, and 10.5 gives 42.
    if (!LightBeam::all().empty()) stamp.add(std::floor(Time::now() * beamFramesPerSecond));
}

void addMeshes(Stamp& stamp) {
    bool pulses = false;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        stamp.add(renderer);
        stamp.add(renderer->mesh.get());
        stamp.add(renderer->object().worldMatrix());
        const Material& material = renderer->material;
        const auto addColours = [&](const Material& layer) {
            stamp.add(layer.color);
            stamp.add(layer.emissionColor);
            // A share that is not set goes in as -1, so that it is not taken for one set to 0.
            for (const std::optional<float>& share : {layer.metal, layer.gloss}) stamp.add(share.value_or(-1));
        };
        addColours(material);
        for (const Material& layer : renderer->moreMaterials) {
            addColours(layer);
            stamp.add(layer.cutoff);
        }
        for (float value : {material.cutoff, material.minOpacity, material.maxOpacity}) stamp.add(value);
        stamp.add(material.blend);
        stamp.add(material.lit);
        stamp.add(renderer->castsShadows);
        // A single blended mesh with two different opacities is enough to put the clock into the
        // stamp, and then the whole scene counts as changed whenever the time has moved on.
        pulses = pulses || (material.blend != Blend::Opaque && material.minOpacity != material.maxOpacity);
    }
    // The opacity of such a mesh follows the clock.
    if (pulses) stamp.add(Time::now());
}

void addParticles(Stamp& stamp) {
    // Where the particles are is for `FrameWatch` to weigh.
    for (const ParticleSystem* system : ParticleSystem::all()) {
        stamp.add(system);
        stamp.add(system->settings.additive);
        stamp.add(system->settings.aspect);
        // The name is hashed first, as the raw bytes of a string need not hold its text.
        stamp.add(std::hash<std::string>()(system->settings.picture));
    }
}

/// Pixels on the screen to a unit of the world at each depth from the camera.
struct Reach {
    Vec3 eye, forward;
    float pixelsAtUnitDepth, nearest;

    // Depth is measured along the view and held to at least the near plane, so that a point beside
    // or behind the eye does not divide by zero or turn the sign. With 1000 pixels at unit depth,
    // a point 5 away has 200 to the unit.
    float pixelsPerUnit(Vec3 point) const { return pixelsAtUnitDepth / std::max(dot(point - eye, forward), nearest); }
};

/// Whether a sprite has moved, grown, turned or changed colour by as much as a pixel or a step of displayed colour.
bool showsChange(const Sprite& now, const Sprite& drawn, const Reach& reach) {
    constexpr float colorSteps = 255;
    const float pixels = reach.pixelsPerUnit(now.position);
    // Half the sprite's width in pixels, so that an angle times this is how far its rim moves: at
    // a radius of 50, a turn of 0.02 radians is one pixel.
    const float radius = now.size * pixels / 2;
    const float floorShift = now.floor && drawn.floor ? std::abs(*now.floor - *drawn.floor) * pixels : 0;
    // Gaining or losing a floor counts however small the shift, which cannot be measured then and
    // stays 0.
    if (now.floor.has_value() != drawn.floor.has_value() || floorShift >= 1) return true;
    if (distance(now.position, drawn.position) * pixels >= 1 || std::abs(now.size - drawn.size) * pixels >= 1) {
        return true;
    }
    if (std::abs(now.angle - drawn.angle) * radius >= 1) return true;
    // Colours are weighed by their opacity, as they show on the screen. At an opacity of 0.002,
    // even red going from 0 to 1 makes 0.51 of a step and is passed over.
    const Vec4 shown(Vec3(now.color) * now.color.a, now.color.a),
        before(Vec3(drawn.color) * drawn.color.a, drawn.color.a);
    const Vec4 steps = glm::abs(shown - before) * colorSteps;
    return std::max(std::max(steps.r, steps.g), std::max(steps.b, steps.a)) >= 1;
}

void addInterface(Stamp& stamp, const ui::DrawList& interface) {
    // The vertices go in as raw bytes, so they must be floats with no padding between them.
    static_assert(sizeof(ui::DrawVertex) == 7 * sizeof(float));
    stamp.bytes(interface.vertices.data(), interface.vertices.size() * sizeof(ui::DrawVertex));
    for (const ui::DrawBatch& batch : interface.batches) {
        for (const Texture* texture : {batch.texture, batch.mask}) {
            stamp.add(texture);
            // A texture with a new version counts as changed though its address is the same.
            stamp.add(texture ? texture->version() : 0);
        }
        stamp.add(batch.clip.min);
        stamp.add(batch.clip.max);
        stamp.add(batch.firstVertex);
        stamp.add(batch.vertexCount);
    }
}

}  // namespace

FrameWatch::Change FrameWatch::changed(const gl::Viewport& output, const ui::DrawList& interface) {
    const uint64_t scene = sceneStamp(output), overlay = overlayStamp(interface);
    sprites_.clear();
    // Sprites are matched by their place in this list, so the systems must be gathered in the same
    // order each time.
    for (const ParticleSystem* system : ParticleSystem::all()) system->appendSprites(sprites_);
    const bool sceneDiffers = sceneStamp_ != scene;
    bool differs = sceneDiffers || overlayStamp_ != overlay || sprites_.size() != drawnSprites_.size();
    // Without a camera no particle is drawn.
    if (const Camera* camera = Camera::main(); !differs && camera) {
        const float height = static_cast<float>(output.size.y);
        // At unit depth the view is twice the tangent of half its angle high: 1000 rows and 90
        // degrees give 1000 / 2 = 500 pixels to the unit.
        const Reach reach{camera->object().position(), camera->object().forward(),
                          height / (2 * std::tan(radians(camera->fieldOfView) / 2)), camera->nearClip};
        for (size_t i = 0; i < sprites_.size() && !differs; ++i) {
            differs = showsChange(sprites_[i], drawnSprites_[i], reach);
        }
    }
    // What was kept stays as it is, so that small steps add up: a sprite creeping 0.3 pixels a
    // frame is reported at the fourth, when it is 1.2 away from where it was drawn.
    if (!differs) return Change::None;
    sceneStamp_ = scene;
    overlayStamp_ = overlay;
    // Swapping keeps the memory of both lists for the next frames.
    drawnSprites_.swap(sprites_);
    // Moved sprites, beams and the interface alone ask just for the overlay; a scene that differs
    // takes in the overlay too.
    return sceneDiffers ? Change::Whole : Change::Overlay;
}

// Holds addresses, so a stamp means something only beside others from the same run of the program.
uint64_t sceneStamp(const gl::Viewport& output) {
    Stamp stamp;
    addSettings(stamp, output);
    addView(stamp);
    addLights(stamp);
    addMeshes(stamp);
    addParticles(stamp);
    return stamp.value();
}

// What goes in here must be drawn over the kept scene, since a change to it alone does not have
// the scene drawn again.
uint64_t overlayStamp(const ui::DrawList& interface) {
    Stamp stamp;
    addBeams(stamp);
    addInterface(stamp, interface);
    return stamp.value();
}

}  // namespace hx
