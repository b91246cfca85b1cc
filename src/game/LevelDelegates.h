#pragma once

#include "framework/InteractionEvent.h"

namespace hx {

/// A level's two entry points.
struct LevelDelegates {
    using InitDelegate = void (*)();
    using ProcessEventDelegate = void (*)(InteractionEvent);

    InitDelegate init;
    ProcessEventDelegate processEvent;
};

/// Enters a level into the registry for the puzzle root "Cage_<number>". Use it through `HX_LEVEL`.
bool registerLevel(int number, LevelDelegates delegates);

/// The number that a class name such as "Level51" ends in.
consteval int levelNumberOf(const char* className) {
    int number = 0;
    for (; *className; ++className)
        number = *className >= '0' && *className <= '9' ? number * 10 + (*className - '0') : 0;
    return number;
}

}  // namespace hx

/// Ends a level's source file: `HX_LEVEL(Level51)` makes that class's `init` and `processEvent` run "Cage_51".
#define HX_LEVEL(Class)                                    \
    [[maybe_unused]] static const bool Class##Registered = \
        ::hx::registerLevel(::hx::levelNumberOf(#Class), {&Class::init, &Class::processEvent});
