/*
 * Queues new components for onStart, passes them on to the lists that get onUpdate and
 * onLateUpdate, and resumes coroutines whose frame has come. The queues are shared by the static
 * methods. Entries are dropped after a walk rather than during it, so a call may stop routines or
 * queue components while a list is in use.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/Routine.h"

namespace hx {
namespace {

struct RunningRoutine {
    Ref<Component> owner;  ///< Null once the routine is stopped.
    Routine routine;
};

// Calls may add to any of these, so they are walked by index.
std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;
std::vector<RunningRoutine> routines;

}  // namespace

// With frames = 3 at frame 10, the routine is due from frame 13 on.
void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().wakeFrame = Time::frameCount + frames;
}

Wait waitSeconds(float seconds) {
    // Keeps float error from costing an extra step: at 50 steps a second, 0.5 s gives 24.999 and
    // so 25. Zero seconds still waits one step.
    constexpr float roundingSlack = 1e-3f;
    return {std::max(1, static_cast<int>(std::ceil(seconds * Time::stepsPerSecond - roundingSlack)))};
}

void Scheduler::add(Component& component) {
    unstarted.emplace_back(&component);
}

void Scheduler::addRoutine(Component& owner, Routine routine) {
    const auto handle = routine.handle();
    // Stored before its first run, which happens at once, so that stopRoutines can find it even
    // from within that run.
    routines.push_back({&owner, std::move(routine)});
    handle.resume();
}

void Scheduler::stopRoutines(const Component& owner) {
    for (RunningRoutine& running : routines) {
        // Only marks the routine, which may be the caller itself; resumeRoutines erases it later.
        if (running.owner == &owner) running.owner = nullptr;
    }
}

void Scheduler::start() {
    size_t i = 0;
    try {
        for (; i < unstarted.size(); ++i) {
            Component* component = unstarted[i];
            if (!component) continue;
            // One that was switched off in the meantime queues up again when it next runs.
            component->scheduled_ = component->isRunning();
            if (!component->scheduled_) continue;
            updating.emplace_back(component);
            lateUpdating.emplace_back(component);
            component->onStart();
        }
    } catch (...) {
        // A start that failed is not made again, nor are those before it.
        unstarted.erase(unstarted.begin(), unstarted.begin() + static_cast<std::ptrdiff_t>(i + 1));
        throw;
    }
    unstarted.clear();
}

void Scheduler::update() {
    for (Component* component : updating) {
        if (component && component->isRunning()) component->onUpdate();
    }
    std::erase_if(updating, [](Component* component) { return !component || !component->updates_; });
}

void Scheduler::resumeRoutines() {
    for (size_t i = 0; i < routines.size(); ++i) {
        // The handle is copied out because the resumed routine may add others and so reallocate
        // the vector.
        const auto handle = routines[i].routine.handle();
        if (routines[i].owner && !handle.done() && handle.promise().wakeFrame <= Time::frameCount) handle.resume();
    }
    std::erase_if(routines,
                  [](const RunningRoutine& running) { return !running.owner || running.routine.handle().done(); });
}

void Scheduler::lateUpdate() {
    for (Component* component : lateUpdating) {
        if (component && component->isRunning()) component->onLateUpdate();
    }
    std::erase_if(lateUpdating, [](Component* component) { return !component || !component->lateUpdates_; });
}

void Scheduler::clear() {
    unstarted.clear();
    updating.clear();
    lateUpdating.clear();
    routines.clear();
}

}  // namespace hx
