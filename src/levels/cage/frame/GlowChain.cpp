/*
 * Drives lights that swell and fade with time, and two puzzles built on them. `MirrorChain` works
 * out the light's way afresh in each event from the stops of the mirrors, while `GlowPath`
 * remembers the last point its slider came to and flips points as it moves on. Both report success
 * only when nothing they drag is held.
 */
#include "levels/cage/frame/GlowChain.h"

#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hx {

void Glow::toward(Element* light, bool lit) {
    LevelBase::offset(light, lit ? Time::deltaTime : -Time::deltaTime);
}

void Glow::tint(Element* light, Color full) {
    if (MeshRenderer* renderer = light->gameObject->get<MeshRenderer>())
        renderer->material.color = glm::mix(Color(1), full, light->current);
}

bool MirrorChain::process() const {
    const std::vector<Link>& links = setup.links;
    bool released = true, lit = true;
    const auto receives = [](const Link& link) {
        const int stop = LevelBase::getHotspot(link.mirror);
        return stop == link.passes || stop == link.alsoReceives;
    };
    for (size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        if (i == 0) Glow::toward(link.sphere, true);
        if (i > 0 && i + 1 < links.size()) {
            // The second sphere depends on its own mirror alone. Standing on `alsoReceives`, that
            // mirror lights its sphere but does not send the light on.
            if (i == 1) Glow::toward(link.sphere, receives(link));
            LevelBase::rotateAbove(link.mirror, {.speed = setup.speed});
            if (link.mirror->focused) released = false;
            const Link& next = links[i + 1];
            // Once false, `lit` stays false for the rest of the chain, so one misplaced mirror
            // darkens the spheres behind it.
            lit = lit && receives(next) && LevelBase::getHotspot(link.mirror) == link.passes;
            Glow::toward(next.sphere, lit);
        }
        if (setup.tint) Glow::tint(link.sphere, *setup.tint);
    }
    return released && lit;
}

GlowPath::GlowPath(Setup given) : setup(std::move(given)), last(setup.start) {
    if (setup.start) setup.start->usable = false;
}

void GlowPath::begin(Element* point) {
    // Has no effect once a point is known, be it from the set-up, an earlier call or `process`.
    if (last) return;
    last = point;
    point->usable = false;
}

bool GlowPath::process(Vec3 normal) {
    LevelBase::dragAlongPointNetwork(setup.slider, setup.network, normal, setup.drag);
    const ElementList& points = setup.network.keys();
    Element* nearest = LevelBase::getClosestElement(setup.slider, points);
    // `last` keeps a point from flipping in each event while the slider stays near it. Going from
    // A to B and back flips A once more.
    if (nearest && nearest != last) {
        nearest->usable = !nearest->usable;
        last = nearest;
    }
    bool done = !setup.slider->focused;
    // Runs through all points even after one has failed, because each light must still move.
    for (Element* point : points) {
        Glow::toward(point, isLit(point));
        done = done && LevelBase::isAtEnd(point);
    }
    return done;
}

}  // namespace hx
