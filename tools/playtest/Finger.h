#pragma once

#include <functional>
#include <span>

#include "playtest/Playthrough.h"

namespace hx {

/// One finger, the back key and the passing of time: all that a player can do to the game. Each call takes at least
/// one step.
class Finger {
public:
    explicit Finger(Playthrough& played) : game(played) {}

    void fingerDown(Vec2 pixel);
    void fingerMove(Vec2 pixel);
    /// In a straight line, at an even pace.
    void fingerGlide(Vec2 pixel, float seconds);
    void fingerUp();
    /// Down, a moment's rest, and up.
    void tapAt(Vec2 pixel);
    /// Down at the first pixel, through the others, and up.
    void draw(std::span<const Vec2> pixels, float seconds);
    void pressBackKey();
    /// Two fingers side by side, from around the pixel, moved together by `move` and lifted.
    void twoFingerStroke(Vec2 pixel, Vec2 move, float seconds);
    /// Two fingers round the pixel, this far apart, drawn apart or together to the other spread, and lifted.
    void pinch(Vec2 pixel, float fromSpread, float toSpread, float seconds);

    void wait(float seconds);
    void waitFrame() { game.step(); }
    /// Throws PlayFailure, naming `what` it waited for, when the time runs out. Where it had to wait, the reaction
    /// passes before it returns, so that the move that follows answers what it saw a person's moment later.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, float timeout = 20);

    Vec2 fingerPosition() const { return position_; }
    bool isFingerDown() const { return down_; }
    /// The step at which the finger was last lifted.
    int lastLift() const { return lastLift_; }

    Playthrough& game;
    /// Seconds that a person takes to answer what they have waited for.
    float reaction = 0;

protected:
    static int stepsIn(float seconds);

private:
    Vec2 position_;
    bool down_ = false;
    int lastLift_ = 0;
};

}  // namespace hx
