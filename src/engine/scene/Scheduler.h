#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Makes the calls of a step on components, and resumes their routines.
class Scheduler {
public:
    static void add(Component& component);
    static void addRoutine(Component& owner, Routine routine);
    static void stopRoutines(const Component& owner);

    static void start();
    static void update();
    static void resumeRoutines();
    static void lateUpdate();
    static void clear();
};

}  // namespace hx
