#pragma once

#include <array>
#include <span>

#include "engine/core/Ref.h"
#include "framework/Element.h"

namespace hx {

/// Which side of the box is in view, and which of its puzzles are finished.
struct BoxSides {
    /// The cameras of sides A, B, C and D.
    static inline std::array<Ref<Element>, 4> cameraElements;
    /// The side camera that the view is zoomed to (on a real table the nearest one), or null.
    static inline Ref<Element> currentCamera;
    /// Set the first time a puzzle is complete, and never cleared within a level.
    static inline std::array<bool, 4> puzzleFinished{};
    /// In some levels the third puzzle is done when this glass opens.
    static inline Ref<Element> SecretGlass;

    static Element* GetCurrentCamera() { return currentCamera; }
    static bool FirstThreePuzzlesFinished() { return puzzleFinished[0] && puzzleFinished[1] && puzzleFinished[2]; }

    static void CurrentCameraUpdate();
    static void PuzzleFinishedInit();
    static void PuzzleFinishedUpdate(std::span<const int> puzzleDonePercentage, std::span<const int> stepsCount);
    /// Makes the hidden copy of the box on which hints are played.
    static void WalkthroughInit();
    /// Chooses the puzzle that a hint would show.
    static void WalkthroughUpdate();
};

}  // namespace hx
