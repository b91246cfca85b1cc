#pragma once

#include <memory>
#include <span>

#include "engine/scene/Component.h"
#include "engine/scene/Mesh.h"

namespace hx {

/// What a ray can hit: a box in the object's own space or, when `mesh` is set, its triangles.
class Collider : public Listed<Collider> {
public:
    /// Adds a box around the object's mesh, or a unit box when it has none.
    static Collider* addFitted(SceneObject& object);

    /// A ray that starts inside a box does not hit it.
    std::optional<float> hit(const Ray& worldRay) const;
    Bounds localBounds() const { return mesh ? mesh->bounds : Bounds::around(center, size); }
    Bounds worldBounds() const;

    Vec3 center{0};
    Vec3 size{1};
    std::shared_ptr<const Mesh> mesh;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

struct Physics {
    /// Fills `hits` with the running colliders on the ray, in no order, and returns how many it stored.
    static int raycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = infinity);
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = infinity);
};

}  // namespace hx
