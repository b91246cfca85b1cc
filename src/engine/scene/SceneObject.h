#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

/// Whether an object that changes its parent stays where it is in the world or keeps its local pose.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene: a pose, a switch, components and children. One made by this constructor sleeps, with all
/// that is added to it, until `Scenes::adopt` takes it.
class SceneObject : public Tracked {
public:
    using Children = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;

    // Hierarchy.

    /// Null at the top of the scene.
    SceneObject* parent() const { return parent_ && !parent_->isWorld_ ? parent_ : nullptr; }
    const Children& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null when there is no such child.
    SceneObject* child(int index) const {
        return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
    }
    SceneObject* createChild(std::string childName);
    /// Null moves the object to the top of the scene. It becomes the last of its siblings.
    void setParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// True for the object itself too.
    bool isWithin(const SceneObject* ancestor) const;
    /// The names from the top of the scene down, joined by '/'.
    std::string path() const;

    // Lookup. Inactive objects are found too.

    /// Follows names separated by '/', taking the first match at each step.
    SceneObject* find(std::string_view path) const;
    /// The first descendant of that name, depth first. A path goes on from there.
    SceneObject* findDescendant(std::string_view path) const;
    /// As findDescendant, but throws AssetError when there is none.
    SceneObject* require(std::string_view path) const;
    /// The component of a required descendant; throws AssetError when it has none.
    template <class T>
    T* require(std::string_view path) const {
        T* component = require(path)->get<T>();
        if (!component) failMissingComponent(path);
        return component;
    }
    /// Calls `visitor` with this object and then its descendants, depth first.
    template <class Visitor>
    void visit(Visitor&& visitor) {
        visitor(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(visitor);
    }

    // Activation. The pose of an inactive object can still be read and changed.

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Components.

    template <class T, class... Args>
    T* add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        if constexpr (std::is_copy_constructible_v<T>) {
            component->Component::copy_ = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        attach(std::move(owned));
        return component;
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The first on this object or below it, inactive objects included.
    template <class T>
    T* getInChildren() const {
        if (T* own = get<T>()) return own;
        for (const auto& child : children_) {
            if (T* below = child->getInChildren<T>()) return below;
        }
        return nullptr;
    }
    /// The nearest on this object or above it.
    template <class T>
    T* getInParents() const {
        if (T* own = get<T>()) return own;
        return parent_ ? parent_->getInParents<T>() : nullptr;
    }
    /// Calls `action` with each T& on this object or below it, inactive objects included.
    template <class T, class Action>
    void forEach(Action&& action) {
        visit([&](SceneObject& object) {
            for (size_t i = 0; i < object.components_.size(); ++i) {
                if (auto* match = dynamic_cast<T*>(object.components_[i].get())) action(*match);
            }
        });
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Pose.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position) { setLocalPose(position, localRotation_, localScale_); }
    void setLocalRotation(Quat rotation) { setLocalPose(localPosition_, rotation, localScale_); }
    void setLocalScale(Vec3 scale) { setLocalPose(localPosition_, localRotation_, scale); }
    void setLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    /// Exact unless a stretched ancestor skews the object.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    void lookAt(Vec3 point, Vec3 up = axis::up) { setRotation(lookRotation(point - position(), up)); }

    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    /// Zero along an axis that is scaled to nothing.
    Vec3 toLocal(Vec3 worldPoint) const;
    const Mat4& worldMatrix() const;

    // Life.

    /// A sleeping copy with all descendants and every component that can be copied. References held by the components
    /// still lead to the originals.
    std::unique_ptr<SceneObject> copy() const;
    /// A copy in the scene, named "NAME(Clone)", with the same local pose.
    SceneObject* clone(SceneObject* parent = nullptr) const;
    /// Takes effect at the end of the step in which the delay runs out.
    void destroy(float delay = 0);

    /// Changes whenever any object is added, removed, moved to another parent or switched.
    static inline uint64_t hierarchyVersion = 0;

private:
    friend class Scenes;

    void attach(std::unique_ptr<Component> component);
    SceneObject* attachChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> detach();
    void refreshActivity();
    void propagateActivity();
    void refreshComponents();
    /// Gives the components their last calls.
    void shutDown();
    void invalidatePose();
    [[noreturn]] void failMissingComponent(std::string_view path) const;

    SceneObject* parent_ = nullptr;
    Children children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_;
    mutable bool poseStale_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isWorld_ = false;
    bool outlivesScene_ = false;
};

}  // namespace hx
