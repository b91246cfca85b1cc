#pragma once

#include <optional>
#include <vector>

#include "framework/LevelBase.h"

namespace hx {

/// Lights whose `current` is their glow: at every event a lit one brightens and an unlit one fades by the frame time,
/// so that they change faster while a finger drags.
struct Glow {
    static void toward(Element* light, bool lit);
    /// White at no glow, the colour at full: the light's own material, where its emission does not show it.
    static void tint(Element* light, Color full);
};

/// Turnable mirrors that carry a beam from a fixed source to a fixed target, each lighting a sphere while the beam
/// reaches it. A mirror receives the beam in two of its stops and passes it on in one; one that does not pass it
/// darkens every sphere after it.
class MirrorChain {
public:
    struct Link {
        Ref<Element> mirror;
        int passes = 0;        ///< The stop in which it sends the beam on.
        int alsoReceives = 0;  ///< Another stop in which its sphere lights, though it sends nothing on.
        Ref<Element> sphere;
    };

    struct Setup {
        /// The source first and the target last; neither is turned.
        std::vector<Link> links;
        float speed = 0.5f;  ///< Turns of a mirror for each circle of the finger.
        std::optional<Color> tint = {};
    };

    explicit MirrorChain(Setup setup) : setup(std::move(setup)) {}

    /// Turns the mirrors and moves the glows. True while every mirror passes the beam and none is held.
    bool process() const;

    const Setup setup;
};

/// A slider led along tracks between glowing points: each time it comes nearest a point, that point goes on or off.
/// The path is done when every point is on and fully bright, and the slider has been let go.
class GlowPath {
public:
    struct Setup {
        PointMap network;
        Ref<Element> slider;
        Ref<Element> start = {};  ///< Lit from the beginning, where the slider rests; none until `begin`.
        PointNetworkOptions drag = {};
    };

    explicit GlowPath(Setup setup);

    /// Lights the start point, where the slider has come to rest on it.
    void begin(Element* point);
    /// One step: the slider follows the finger on the plane of that normal.
    bool process(Vec3 normal);

    static bool isLit(const Element* point) { return !point->usable; }

    const Setup setup;

private:
    Ref<Element> last;
};

}  // namespace hx
