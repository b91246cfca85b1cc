#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace hx {

class Data;
class Routine;
class SceneObject;

/// Behaviour or data attached to a scene object.
class Component : public Tracked {
public:
    Component() = default;
    /// A copy belongs to no object yet and has not woken.
    Component(const Component& other) : Tracked(), enabled_(other.enabled_), copy_(other.copy_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool isRunning() const { return running_; }

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object is switched off.
    void startRoutine(Routine routine);
    void stopRoutines();

    /// Takes the settings from a scene file, before waking. The bake tool calls it too, to check them, so it may touch
    /// no asset and no other object.
    virtual void read(const Data&) {}

    /// Once, when the object first becomes active. The rest of its scene exists by then, but may not have woken.
    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first onUpdate.
    virtual void onStart() {}
    virtual void onUpdate() { updates_ = false; }
    /// At the end of the step, after routines and tweens.
    virtual void onLateUpdate() { lateUpdates_ = false; }
    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    /// Only for a component that woke.
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class Scheduler;

    /// Makes the calls that a change of the object's or the component's switch asks for.
    void refresh();
    virtual void setListed(bool) {}

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool scheduled_ = false;
    // Cleared by the empty defaults, so that a step only visits the components that do something in it.
    bool updates_ = true;
    bool lateUpdates_ = true;
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
};

/// A kind of component whose running members can be enumerated: `class Light : public Listed<Light>`.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they began to run.
    static const std::vector<T*>& all() { return members_; }

private:
    void setListed(bool listed) final {
        if (listed) {
            members_.push_back(static_cast<T*>(this));
        } else {
            std::erase(members_, static_cast<T*>(this));
        }
    }

    static inline std::vector<T*> members_;
};

}  // namespace hx
