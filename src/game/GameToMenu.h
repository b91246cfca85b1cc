#pragma once

namespace hx {

/// Tells the menu which screen to open with. The defaults mean the start screen.
struct GameToMenu {
    /// The pack whose "finished" dialog is shown, or -1.
    int packFinishDialog = -1;
    /// The pack whose levels are shown, or -1.
    int packShowDialog = -1;
    bool gameFinishDialog = false;
    bool epilogueFinishDialog = false;
    /// Open the two-player pack.
    bool showMP = false;
    bool goToSelect = false;

    bool operator==(const GameToMenu&) const = default;
};

}  // namespace hx
