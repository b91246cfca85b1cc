#include "levels/box/twoplayer/PartnerTouchMarks.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "network/NetClient.h"

namespace hx {
namespace {

/// A mark stays this long after the part last moved, so that a glance catches it between two small moves.
constexpr float LINGER = 0.6f;
/// Less than this along its clip, or in the holder's units, is no move.
constexpr float STILL = 1e-4f;
/// From the middle of the part, in the holder's units: up and to the right of it as the device sees it, and nearer to
/// the device, so that the part itself stays in sight.
constexpr float ASIDE = 0.075f;
constexpr float NEARER = 0.06f;

SceneObject* touchedObject(const Element& element) {
    if (element.gameObject && element.gameObject->get<Collider>()) return element.gameObject.get();
    const Element* area = element.area;
    if (area && area->gameObject && area->gameObject->get<Collider>()) return area->gameObject.get();
    return nullptr;
}

}  // namespace

void PartnerTouchMarks::init(SceneObject* holderObject) {
    holder = holderObject;
    watched.clear();
    for (Element* element : LevelBase::elements) {
        if (element->dontSync) continue;
        SceneObject* touched = touchedObject(*element);
        if (!touched) continue;
        Watched entry{.element = element, .touched = touched, .current = element->current};
        entry.place = placeOf(entry);
        watched.push_back(entry);
    }
}

Vec3 PartnerTouchMarks::placeOf(const Watched& watched) const {
    const Vec3 world = watched.element->gameObject->position();
    return holder ? holder->toLocal(world) : world;
}

void PartnerTouchMarks::update(float dt) {
    if (!holder || NetClient::partnerCount() == 0) return;
    const SceneObject& camera = Game::instance->sceneCamera->object();
    const float scale = holder->worldScale().x;
    for (Watched& entry : watched) {
        if (!entry.element || !entry.touched) continue;
        const Element& element = *entry.element;
        const Vec3 place = placeOf(entry);
        const bool moved = std::abs(element.current - entry.current) > STILL || length(place - entry.place) > STILL;
        entry.current = element.current;
        entry.place = place;
        // A part that this player has had under the finger is this player's own, or shared: the partner's device
        // sends back what it takes of this player's moves, and its rules let this player's buttons out, and neither
        // is the partner's finger.
        if (element.focused) entry.touchedHere = true;
        const bool partners = element.owner == Owner::Somebody && element.claimLost >= 0 && !entry.touchedHere;
        if (moved && partners) {
            entry.shown = LINGER;
        } else {
            entry.shown = std::max(0.0f, entry.shown - dt);
        }
        if (entry.shown <= 0) {
            if (entry.mark) entry.mark->setActive(false);
            continue;
        }
        if (!entry.mark) entry.mark = Scenes::instantiateTemplate("partnerTouchMark", holder.get());
        entry.mark->setActive(true);
        const Collider& collider = *entry.touched->get<Collider>();
        const Vec3 middle = collider.worldBounds().center();
        const Vec3 toCamera = normalize(camera.position() - middle);
        entry.mark->setPosition(middle + (camera.right() + camera.up()) * (ASIDE * scale) +
                                toCamera * (NEARER * scale));
        // Panel space: the face looks along -y, and +z is up.
        const Vec3 up = normalize(camera.up() - toCamera * dot(camera.up(), toCamera));
        entry.mark->setRotation(lookRotation(up, -toCamera));
    }
}

}  // namespace hx
