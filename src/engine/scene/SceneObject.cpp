/*
 * Keeps a tree in which each object owns its children, and derives two things from it: an object's
 * world matrix and whether it is active. The matrix is lazy: a change of pose or parent marks the
 * subtree stale, and the next read computes it. Activity is pushed down at once, first the flags
 * of the subtree, then the calls to its components. A loose tree has no active parent above it, so
 * it sleeps until it is attached and refreshed.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"

namespace hx {
namespace {

/// The first name of a path, and the rest.
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
    // "a/b/c" gives "a" and "b/c". Both "a" and "a/" give "a" and an empty rest, which ends the
    // search in find.
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Works axis by axis, so a scale of nothing on one axis gives 0 there instead of an infinity that
// would spread through later poses.
Vec3 divideOrZero(Vec3 value, Vec3 divisor) {
    for (int i = 0; i < 3; ++i) value[i] = divisor[i] == 0 ? 0 : value[i] / divisor[i];
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::createChild(std::string childName) {
    SceneObject* child = attachChild(std::make_unique<SceneObject>(std::move(childName)));
    // A new child is switched on and has no components or children, so copying the flag is enough
    // and nobody needs a call.
    child->activeInHierarchy_ = activeInHierarchy_;
    return child;
}

SceneObject* SceneObject::attachChild(std::unique_ptr<SceneObject> child) {
    ++hierarchyVersion;
    child->parent_ = this;
    // Needed even though the local pose is unchanged, since a matrix computed under another parent
    // no longer holds.
    child->invalidatePose();
    return children_.emplace_back(std::move(child)).get();
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    ++hierarchyVersion;
    // The object must have a parent. Its place is found while parent_ is still set, and ownership
    // is taken before the erase, which would otherwise delete the object. The active flag is left
    // as it was; setParent refreshes it after attaching.
    const auto place = parent_->children_.begin() + siblingIndex();
    auto owned = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return owned;
}

void SceneObject::setParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &Scenes::world();
    // The second test refuses to hang an object below itself, which would cut a loop off from the
    // tree.
    if (parent == parent_ || parent->isWithin(this)) return;
    // The world pose has to be read before detach, while the old parents still define it.
    if (keep == Keep::WorldPose) {
        setLocalPose(parent->toLocal(position()), inverse(parent->rotation()) * rotation(),
                     divideOrZero(worldScale(), parent->worldScale()));
    }
    parent->attachChild(detach());
    refreshActivity();
}

int SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    const Children& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &Children::value_type::get) - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    if (!parent_) return;
    SceneObject* parent = parent_;
    auto owned = detach();
    parent_ = parent;
    // The range is taken after the object has left the list. With three siblings, an index of 5
    // becomes 2, the last place. The parent is the same as before, so pose and activity stay
    // valid.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->childCount()), std::move(owned));
}

bool SceneObject::isWithin(const SceneObject* ancestor) const {
    return this == ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string SceneObject::path() const {
    return parent() ? parent_->path() + "/" + name : name;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const auto [first, rest] = splitPath(path);
    for (const auto& child : children_) {
        // There is no going back: if the first child of this name lacks the rest of the path, a
        // later one of the same name is not tried.
        if (child->name == first) return rest.empty() ? child.get() : child->find(rest);
    }
    return nullptr;
}

SceneObject* SceneObject::findDescendant(std::string_view path) const {
    const auto [first, rest] = splitPath(path);
    for (const auto& child : children_) {
        SceneObject* found = child->name != first ? nullptr : rest.empty() ? child.get() : child->find(rest);
        // A child whose name fits but which lacks the rest of the path does not end the search. It
        // goes on below that child and then to its siblings.
        if (!found) found = child->findDescendant(path);
        if (found) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::require(std::string_view wanted) const {
    SceneObject* found = findDescendant(wanted);
    if (!found) throw AssetError(fmt::format("there is no object '{}' under '{}'", wanted, path()));
    return found;
}

void SceneObject::failMissingComponent(std::string_view wanted) const {
    throw AssetError(fmt::format("the object '{}' under '{}' lacks a component", wanted, path()));
}

void SceneObject::setActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    ++hierarchyVersion;
    refreshActivity();
}

// All switches are set before any component hears of it, so that the calls see a consistent scene.
void SceneObject::refreshActivity() {
    const bool wasActive = activeInHierarchy_;
    propagateActivity();
    // If this object's flag did not change, no flag below it did, so there is nothing to tell.
    if (activeInHierarchy_ != wasActive) refreshComponents();
}

void SceneObject::propagateActivity() {
    // The result needs the parent's flag to be up to date, so the walk goes from the top down. It
    // stops where a flag stays the same, as below an object that is itself switched off.
    const bool active = activeSelf_ && parent_ && parent_->activeInHierarchy_;
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& child : children_) child->propagateActivity();
}

void SceneObject::refreshComponents() {
    // Counted by index, because a call may add components or children, and a growing vector
    // invalidates iterators.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshComponents();
}

void SceneObject::shutDown() {
    setActive(false);
    // Covers the descendants too, and comes after the switch-off, so components hear of that
    // first. Those that never woke get no last call.
    forEach<Component>([](Component& component) {
        if (component.awake_) component.onDestroy();
    });
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    ++hierarchyVersion;
    component->object_ = this;
    components_.emplace_back(std::move(component))->refresh();
}

void SceneObject::setLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    invalidatePose();
}

// A stale object's descendants are always stale too.
void SceneObject::invalidatePose() {
    if (std::exchange(poseStale_, true)) return;
    for (const auto& child : children_) child->invalidatePose();
}

const Mat4& SceneObject::worldMatrix() const {
    // Asking the parent in turn freshens all the ancestors, so a fresh object never has a stale
    // one above it. That is what lets invalidatePose stop at the first stale object.
    if (std::exchange(poseStale_, false)) {
        worldMatrix_ = composeMatrix(localPosition_, localRotation_, localScale_);
        if (parent_) worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
    }
    return worldMatrix_;
}

Quat SceneObject::rotation() const {
    return parent() ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::worldScale() const {
    // Taking the rotation out of the matrix leaves the scale on the diagonal: a scale of 3 under a
    // parent's scale of 2 gives 6.
    const glm::mat3 stretch = glm::mat3_cast(inverse(rotation())) * glm::mat3(worldMatrix());
    return {stretch[0].x, stretch[1].y, stretch[2].z};
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(parent() ? parent_->toLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(parent() ? glm::normalize(inverse(parent_->rotation()) * rotation) : rotation);
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    // Undoes the poses from the top down, one at a time. With an unrotated parent at x = 10 of
    // scale 2 and this object at x = 1 of scale 1, the world's x = 14 becomes 2 in the parent and
    // 1 here.
    const Vec3 inParent = parent() ? parent_->toLocal(worldPoint) : worldPoint;
    return divideOrZero(inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

std::unique_ptr<SceneObject> SceneObject::copy() const {
    auto twin = std::make_unique<SceneObject>(name);
    twin->setLocalPose(localPosition_, localRotation_, localScale_);
    twin->activeSelf_ = activeSelf_;
    for (const auto& component : components_) {
        // copy_ is set by add, and only for types with a copy constructor; other components are
        // left out of the twin.
        if (component->copy_) twin->attach(component->copy_(*component));
    }
    for (const auto& child : children_) twin->attachChild(child->copy());
    return twin;
}

SceneObject* SceneObject::clone(SceneObject* parent) const {
    auto twin = copy();
    twin->name += "(Clone)";
    return Scenes::adopt(std::move(twin), parent);
}

void SceneObject::destroy(float delay) {
    Scenes::destroyLater(*this, delay);
}

}  // namespace hx
