#pragma once

#include "playtest/Player.h"

namespace hx {

/// A player in the menu, who also knows the way round its box.
class MenuVisitor : public Player {
public:
    using Player::Player;

    /// Until the scene has arrived and no overlay or curtain lies over it.
    void waitForScene(std::string_view name);
    /// Until the object is on show, with nothing fading over it.
    void waitFor(std::string_view screen);
    /// Presses a button and waits for the screen that it leads to.
    void open(std::string_view button, std::string_view screen);
    /// Presses the back key, and waits until the screen is gone.
    void leave(std::string_view screen);

    /// Holds the box until the start screen gives way to the overview.
    void approachBox();
    /// Backs out by the screen's back button if need be, drags the table until that face is in front, and taps it.
    void examine(char face);
    /// From the overview through the six secrets to the crank, as the menu box's solution says. They must all be
    /// uncovered.
    void solveBox();
    /// The menu box's puzzles are on the faces A, D and C.
    void goToPuzzle(int number) override;
    /// In the menu, winds the crank on face B and waits until the lid lifts.
    void openBox() override;

private:
    void turnTable(int quarter);
};

}  // namespace hx
