#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace hx {

/// How particles are born, move and look. Each `Vec2` is a range that a particle draws its own value from.
struct ParticleSettings {
    /// Discs and rings lie across the y axis.
    enum class Shape { Point, Sphere, Box, Disc, Ring };

    Shape shape = Shape::Point;
    /// The shape's reach from its centre along each axis.
    Vec3 radius{0.1f};
    /// Particles a second, and particles at once when playing starts.
    float rate = 10;
    int burst = 0;
    /// Seconds of emitting; 0 goes on until stopped.
    float duration = 0;
    bool autoPlay = true;
    /// Starts as if it had been running for a lifetime.
    bool prewarm = false;
    /// Particles stay behind when the object moves, instead of moving with it.
    bool worldSpace = false;

    Vec2 life{1};
    Vec2 size{0.1f};
    Vec2 speed{0};
    /// Degrees a second, either way round. A particle that spins also starts at a random angle.
    Vec2 spin{0};
    /// Zero flies away from the centre.
    Vec3 direction{0};
    /// Degrees by which the direction may stray.
    float spread = 0;
    /// The rate at which the starting speed dies away.
    float drag = 0;
    /// A steady velocity, and an acceleration downwards.
    Vec3 drift{0};
    float gravity = 0;
    /// Degrees a second about the object's y axis.
    float swirl = 0;
    /// How far a particle meanders from its path.
    float wander = 0;

    /// Factors over the share of the life that has passed.
    Curve sizeOverLife{{{0, 1}, {1, 1}}};
    Curve alphaOverLife{{{0, 0}, {0.2f, 1}, {1, 0}}};
    /// Multiplies the colour more and more towards the end of the life.
    Color endTint{1};
    /// How deeply the brightness flickers, 0 to 1.
    float twinkle = 0;
    /// Width over height.
    float aspect = 1;
    /// A height on the object towards which sprites fade, so that a surface there does not cut them with a hard line.
    std::optional<float> floor;
    bool additive = true;
    std::string picture = "particles/glow";

    void read(const Data& data);
};

/// One particle as it is to be drawn, in world space.
struct Sprite {
    Vec3 position;
    float size;
    /// Radians.
    float angle;
    Color color;
    std::optional<float> floor;
};

/// `particles` in a scene file. A particle's path follows from its birth and its age, so a step only has to give birth
/// and to bury; nothing here draws on the rules' random source.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    /// The most that live at once in one system.
    static constexpr size_t mostParticles = 4000;

    void read(const Data& data) override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    /// Starts emitting, unless it does already.
    void play();
    /// Stops emitting; the living particles live on.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Colours the living particles at once, and those to come.
    void recolor(Color color) { startColor = shownColor_ = color; }
    /// Gives birth to that many now, playing or not, in a shape that is moved by `offset` in the object's space.
    void emit(int count, Vec3 offset = {});

    struct Scatter {
        float speedFactor = 1;
        float spinFactor = 1;
        float remainingLife = 1;
    };
    /// Sends the living particles off afresh from where they are.
    void scatter(const Scatter& how);

    /// Adds the living particles to `sprites`.
    void appendSprites(std::vector<Sprite>& sprites) const;

    ParticleSettings settings;
    /// The colour of new particles. The living ones follow it within a second, as a long-lived mist must.
    Color startColor{1};

private:
    struct Particle {
        Vec3 origin, velocity;
        /// Since it left `origin`.
        float flightTime;
        /// The share of its life that has passed, and that passes in a second.
        float progress, pace;
        float size, angle, spin;
        /// Sets its flicker and meander apart from the others'.
        float phase;
    };

    void spawn(float age, Vec3 offset = {});
    Vec3 positionOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    Color shownColor_{1};
    bool playing_ = false;
    float playTime_ = 0;
    /// The fraction of a particle that is owed.
    float due_ = 0;
};

}  // namespace hx
