#pragma once

namespace hx {

struct Element;

/// Carries out what the debug panel asks of the box rules.
struct BoxDebug {
    /// Toggled by the J key: the crank pops out and turns by itself, and starts no ending.
    static inline bool handleDebugFlag = false;

    static void DebugInit();
    static void DebugUpdate(Element* camOverview, Element* top);
    static void DebugLevelFinish() {}
};

}  // namespace hx
