/*
 * Tests rays against boxes and meshes in an object's own space, and searches the running colliders
 * for several hits or for the nearest.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hx {

Collider* Collider::addFitted(SceneObject& object) {
    auto* collider = object.add<Collider>();
    if (const auto* renderer = object.get<MeshRenderer>(); renderer && renderer->mesh) {
        collider->center = renderer->mesh->bounds.center();
        collider->size = renderer->mesh->bounds.size();
    }
    return collider;
}

std::optional<float> Collider::hit(const Ray& worldRay) const {
    const Mat4& matrix = object().worldMatrix();
    // The world box sorts out misses cheaply. A matrix with determinant 0, as from a scale of 0 on
    // one axis, has no inverse.
    if (!worldRay.hitBounds(worldBounds()) || glm::determinant(matrix) == 0) return std::nullopt;
    const Ray ray = worldRay.transformed(inverse(matrix));
    if (mesh) return mesh->hit(ray);
    return localBounds().contains(ray.origin) ? std::nullopt : ray.hitBounds(localBounds());
}

Bounds Collider::worldBounds() const {
    return localBounds().transformed(object().worldMatrix());
}

int Physics::raycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance) {
    size_t count = 0;
    for (Collider* collider : Collider::all()) {
        // A full span ends the search, so colliders later in the list are left out even if they
        // are nearer.
        if (count == hits.size()) break;
        const auto distance = collider->hit(ray);
        if (distance && *distance <= maxDistance) hits[count++] = {collider, ray.at(*distance), *distance};
    }
    return static_cast<int>(count);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::all()) {
        const auto distance = collider->hit(ray);
        if (!distance || *distance > maxDistance) continue;
        nearest = {collider, ray.at(*distance), *distance};
        // Shrinks the limit to the best hit so far: of distances 5, 3 and 4, the 3 replaces the 5
        // and the 4 is skipped. A tie goes to the later collider.
        maxDistance = *distance;
    }
    return nearest;
}

}  // namespace hx
