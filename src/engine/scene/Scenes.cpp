/*
 * Runs the scene tree under one permanent world object: it loads scenes into it, finds and adds
 * objects, and destroys them. Requests to load or destroy are only queued here; advanceLoads and
 * destroyDue carry them out, so the tree is not torn down under the code that asked. A load first
 * creeps up to its ready mark and is activated by a later call. The queues and the names of the
 * scenes are shared by all the functions, and clear resets them.
 */
#include "engine/scene/Scenes.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneLibrary.h"

namespace hx {
namespace {

// At this rate half of the whole range takes about ten calls of advanceLoads.
constexpr float backgroundProgressPerStep = 0.05f;

struct Doomed {
    Ref<SceneObject> object;
    int64_t frame;
};

std::string activeScene;
std::string arrivingScene;
int arrivals = 0;
std::vector<std::shared_ptr<SceneLoad>> loads;
std::vector<Doomed> doomed;

SceneObject* findActive(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        // Skips the whole subtree, since nothing below a switched-off object is active.
        if (!child->activeSelf()) continue;
        if (child->name == name) return child.get();
        if (SceneObject* found = findActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::load(std::string_view name, LoadMode mode) {
    // Starts at the ready mark, so the next advanceLoads can activate the scene without the
    // gradual part.
    if (const auto request = loadInBackground(name, mode)) request->progress = SceneLoad::readyProgress;
}

void Scenes::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= buildCount()) return Log::error("There is no scene number {}", buildIndex);
    load(nameAt(buildIndex));
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(std::string_view name, LoadMode mode) {
    if (!exists(name)) {
        Log::error("There is no scene '{}'", name);
        return nullptr;
    }
    return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.name = std::string(name), .mode = mode}));
}

bool Scenes::exists(std::string_view name) {
    return SceneLibrary::hasScene(name);
}

const std::string& Scenes::activeName() {
    return activeScene;
}

int Scenes::activeBuildIndex() {
    const auto& order = SceneLibrary::buildOrder();
    const auto found = std::ranges::find(order, activeScene);
    // -1 when the scene is not in the list, or when none has replaced the empty start yet.
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

int Scenes::buildCount() {
    return static_cast<int>(SceneLibrary::buildOrder().size());
}

const std::string& Scenes::nameAt(int buildIndex) {
    return SceneLibrary::buildOrder().at(buildIndex);
}

int Scenes::loadCount() {
    return arrivals;
}

const std::string& Scenes::arriving() {
    return arrivingScene;
}

void Scenes::stopArriving() {
    arrivingScene.clear();
}

// Never destroyed: at exit its components would outlive the statics that they use.
SceneObject& Scenes::world() {
    static SceneObject* root = [] {
        auto* object = new SceneObject("the scene");
        // Set by hand, because propagateActivity would find no parent here and answer false. All
        // other activity stems from this flag.
        object->isWorld_ = object->activeInHierarchy_ = true;
        return object;
    }();
    return *root;
}

SceneObject* Scenes::find(std::string_view path) {
    const size_t slash = path.find('/');
    // Only the first name must belong to an active object. In "Car/Door" the Door may be switched
    // off, since SceneObject::find does not look at activity.
    SceneObject* first = findActive(world(), path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->find(path.substr(slash + 1)) : first;
}

SceneObject* Scenes::create(std::string name, SceneObject* parent) {
    return (parent ? *parent : world()).createChild(std::move(name));
}

SceneObject* Scenes::adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject* adopted = (parent ? *parent : world()).attachChild(std::move(object));
    // Wakes the tree only now that it hangs in its place, so components can already see their
    // parents.
    adopted->refreshActivity();
    return adopted;
}

SceneObject* Scenes::instantiateTemplate(std::string_view name, SceneObject* parent) {
    auto object = SceneLibrary::buildTemplate(name);
    // Renamed before adoption, so that components meet the final name as they wake. The name
    // stored in the template is dropped.
    object->name = std::string(name) + "(Clone)";
    return adopt(std::move(object), parent);
}

void Scenes::keepAcrossScenes(SceneObject& object) {
    // activate looks at this mark only on the world's own children, so it does not save an object
    // further down when its top object goes.
    object.outlivesScene_ = true;
}

void Scenes::advanceLoads() {
    // A scene may ask for another as it wakes; that one waits for the next step.
    const size_t requested = loads.size();
    const auto dropFinished = [] {
        // A request that may not activate and that only this list still holds can never be allowed
        // by anybody, so it goes too.
        std::erase_if(loads,
                      [](const auto& load) { return load->done || (!load->allowActivation && load.use_count() == 1); });
    };
    try {
        for (size_t i = 0; i < requested; ++i) {
            // A copy of the pointer, since activation can run code that adds requests and moves
            // the list's storage.
            const auto load = loads[i];
            if (load->progress < SceneLoad::readyProgress) {
                load->progress = moveTowards(load->progress, SceneLoad::readyProgress, backgroundProgressPerStep);
            } else if (load->allowActivation) {
                activate(*load);
            }
        }
    } catch (...) {
        // A scene that cannot be built is not tried again.
        dropFinished();
        throw;
    }
    dropFinished();
}

void Scenes::activate(SceneLoad& load) {
    load.progress = 1;
    // Set before the build, so that a request whose scene throws is dropped by advanceLoads. The
    // arriving name then stays until stopArriving, clear or the next arrival.
    load.done = true;
    arrivingScene = load.name;
    // Built before the old scene goes, so that the pictures which both use stay loaded.
    SceneObject::Children objects = SceneLibrary::buildScene(load.name);
    if (load.mode == LoadMode::Replace) {
        // Backwards, and with a null check, because the last calls of one object may remove
        // others: child(i) gives null once i is past the end.
        for (int i = world().childCount() - 1; i >= 0; --i) {
            if (SceneObject* old = world().child(i); old && !old->outlivesScene_) destroyNow(*old);
        }
        activeScene = load.name;
        Time::sceneLoadFrame = Time::frameCount;
    }
    ++arrivals;
    std::vector<SceneObject*> added;
    // Three passes, so that the first component to wake finds every object of the scene attached
    // and switched.
    for (auto& object : objects) added.push_back(world().attachChild(std::move(object)));
    for (SceneObject* object : added) object->propagateActivity();
    for (SceneObject* object : added) object->refreshComponents();
    arrivingScene.clear();
}

void Scenes::destroyLater(SceneObject& object, float delay) {
    // Without a delay the entry is due in the current frame, at the next destroyDue.
    doomed.push_back({&object, Time::frameCount + (delay > 0 ? waitSeconds(delay).frames : 0)});
}

void Scenes::destroyDue() {
    // Counted by index, because an onDestroy may doom further objects; those due at once are
    // handled in this same pass. An object doomed twice is destroyed once, as its other entry then
    // reads as empty.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].object && doomed[i].frame <= Time::frameCount) destroyNow(*doomed[i].object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Scenes::destroyNow(SceneObject& object) {
    // The last calls come while the object still hangs in the tree. The pointer that detach
    // returns is dropped, which deletes the object with all its descendants.
    object.shutDown();
    object.detach();
}

void Scenes::clear() {
    while (world().childCount() > 0) destroyNow(*world().children().back());
    // The queues are emptied after the objects, whose last calls may still have added to them.
    // Objects marked to outlive their scene are gone as well.
    loads.clear();
    doomed.clear();
    activeScene.clear();
    arrivingScene.clear();
    arrivals = 0;
}

}  // namespace hx
