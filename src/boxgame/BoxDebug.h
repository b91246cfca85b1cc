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

    // The panel's buttons for the box rules. Those that start an event or bring the pieces close the panel.
    static void ButtonClickSanityPlus();
    static void ButtonClickSanityMinus();
    static void ButtonClickSanityLight();
    static void ButtonClickSanityText();
    static void ButtonClickSanityClown();
    static void ButtonClickSanityBox();
    static void ButtonClickSanityDirt();
    static void ButtonClickSanityDrunk();
    static void ButtonClickGetAllJigsawPieces();

private:
    static void triggerSanityEvent(int event);
};

}  // namespace hx
