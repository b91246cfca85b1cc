#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace hx {

enum class LoadMode { Replace, Additive };

/// A scene that is on its way.
struct SceneLoad {
    /// Where the progress stands while the scene is ready and held back.
    static constexpr float readyProgress = 0.9f;

    std::string name;
    LoadMode mode = LoadMode::Replace;
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
};

/// The objects that exist, and the loading of scenes. A scene that is asked for arrives at the start of a later step.
class Scenes {
public:
    /// Loads at the start of the next step. An unknown scene logs an error and changes nothing.
    static void load(std::string_view name, LoadMode mode = LoadMode::Replace);
    static void load(int buildIndex);
    /// Loads over a few steps, and waits while `allowActivation` is false. Null for an unknown scene.
    static std::shared_ptr<SceneLoad> loadInBackground(std::string_view name, LoadMode mode = LoadMode::Replace);
    static bool exists(std::string_view name);

    static const std::string& activeName();
    /// -1 for a scene outside the build order.
    static int activeBuildIndex();
    static int buildCount();
    static const std::string& nameAt(int buildIndex);
    /// How many scenes have arrived so far.
    static int loadCount();
    /// The scene that is being built and woken; empty between arrivals.
    static const std::string& arriving();

    /// The parent of all top-level objects, for lookups that are to find inactive objects too.
    static SceneObject& world();
    /// The first active object of that name; a path goes on from there.
    static SceneObject* find(std::string_view path);

    static SceneObject* create(std::string name, SceneObject* parent = nullptr);
    /// Puts a sleeping object into the scene with its local pose, and wakes it.
    static SceneObject* adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
    /// A new object from the template of that name, called "NAME(Clone)".
    static SceneObject* instantiateTemplate(std::string_view name, SceneObject* parent = nullptr);
    /// Lets a top-level object outlive the scene.
    static void keepAcrossScenes(SceneObject& object);

private:
    friend class Engine;
    friend class SceneObject;

    static void advanceLoads();
    static void stopArriving();
    static void activate(SceneLoad& load);
    static void destroyLater(SceneObject& object, float delay);
    static void destroyDue();
    static void destroyNow(SceneObject& object);
    static void clear();
};

}  // namespace hx
