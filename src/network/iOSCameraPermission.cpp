/*
 * Turns the two names into a UI action and runs it a frame later, as a routine that a running
 * component of the target carries.
 */
#include "network/iOSCameraPermission.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Actions.h"
#include "network/ArFramework.h"

namespace hx {
namespace {

// Takes the call by value, because the coroutine resumes after the caller's strings are gone.
Routine answer(Ref<SceneObject> target, std::string call) {
    co_await nextFrame();
    if (target) ui::Actions::run(call, *target);
}

}  // namespace

void iOSCameraPermission::VerifyPermission(std::string_view objectName, std::string_view methodName) {
    if (!ar::simulatedTable()) return;
    SceneObject* target = Scenes::world().findDescendant(objectName);
    const std::vector<std::string> names = ui::Actions::named(methodName);
    Component* carrier = nullptr;
    // Without a target the loop sees an empty list, so the warning below covers that case too.
    for (const auto& component : target ? target->components() : decltype(target->components()){}) {
        if (!carrier && component->isRunning()) carrier = component.get();
    }
    // The name must match exactly one action: none or two both end in the warning.
    if (!carrier || names.size() != 1) {
        return Log::warning("Nothing takes the camera's answer at {}.{}", objectName, methodName);
    }
    carrier->startRoutine(answer(target, names.front() + " true"));
}

}  // namespace hx
