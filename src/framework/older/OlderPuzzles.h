#pragma once

#include <vector>

#include "framework/Element.h"
#include "framework/InteractionEvent.h"

namespace hx {

/// Self-contained puzzles on the older playback. The level keeps each one's record and hands it back on every event.
struct OlderPuzzles {
    enum class SwapState { TakingInput = 0, Swapping = 1, ReturningToSlots = 2, Finished = 3 };

    /// Pieces that are exchanged in pairs. The first child of each is an element that shows it being chosen.
    struct Swap {
        ElementList pieces;                   ///< What stands in each slot.
        ElementList solution;                 ///< What each slot needs.
        std::vector<ElementList> duplicates;  ///< Groups of pieces that may stand in for each other.
        float time = -1;                      ///< When the exchange began.
        Ref<Element> piece1;
        Ref<Element> piece2;
        Vec3 position1{0};
        Vec3 position2{0};
        SwapState state = SwapState::TakingInput;
        int index1 = 0;
        int index2 = 0;
    };

    /// Pieces that are turned up in pairs. The parent of each is an element that plays when its pair is found.
    struct Memory {
        ElementList pieces;
        ElementList pairs;  ///< Entries 2k and 2k + 1 belong together.
        Ref<Element> piece1;
        Ref<Element> piece2;
        bool finished = false;
    };

    static Swap swapInit(const ElementList& original, const std::vector<int>& startingPositions,
                         const std::vector<ElementList>& duplicates = {});
    static bool swapUpdate(Swap& swap, InteractionEvent type);

    static Memory memoryInit(const ElementList& pieces, const ElementList& pairs);
    static bool memoryUpdate(Memory& memory, InteractionEvent type);

    static void rotatorPuzzleInit(const ElementList& rotators, const std::vector<float>& startingPositions,
                                  int numHotspots);
    /// An empty solution wants every rotator at hotspot 0.
    static bool rotatorPuzzleUpdate(const ElementList& rotators, InteractionEvent type, float rotateSpeed,
                                    const std::vector<int>& rotatorSolution = {});

    static bool combinationLock(const ElementList& locks, const std::vector<int>& correct);

    /// Warns, after a second's grace, that the tracked face has left the picture.
    static void syncFaceNotVisible(bool isVisible);
};

}  // namespace hx
