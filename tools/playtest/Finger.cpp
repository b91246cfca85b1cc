/*
 * Turns a player's gestures and waits into input events, and steps the game after posting them so
 * that it can respond before the next ones come. The one-finger gestures are built from
 * `fingerDown`, `fingerMove` and `fingerUp`, which share `position_`, so a glide starts wherever
 * the last move ended. The two-finger gestures post their own events as fingers 0 and 1, and leave
 * `position_` and `down_` as they were.
 */
#include "playtest/Finger.h"

#include <array>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

constexpr float tapSeconds = 0.08f;

}  // namespace

// At least one step, so that a gesture of no length still reaches its target and the glides never
// divide by zero.
int Finger::stepsIn(float seconds) {
    return std::max(1, roundToInt(seconds * Time::stepsPerSecond));
}

void Finger::fingerDown(Vec2 pixel) {
    if (!sight::isOnScreen(pixel)) throw PlayFailure(fmt::format("({:.0f}, {:.0f}) is off screen", pixel.x, pixel.y));
    position_ = pixel;
    down_ = true;
    game.post({InputEvent::Type::Down, position_});
    game.step();
}

void Finger::fingerMove(Vec2 pixel) {
    // A move past the edge stops at the border pixel, whereas a press out there throws.
    position_ = glm::clamp(pixel, Vec2(0), Screen::size() - 1.0f);
    game.post({InputEvent::Type::Move, position_});
    game.step();
}

void Finger::fingerGlide(Vec2 pixel, float seconds) {
    // Copied first, since each `fingerMove` overwrites `position_`.
    const Vec2 start = position_;
    const int steps = stepsIn(seconds);
    for (int step = 1; step <= steps; ++step) fingerMove(lerp(start, pixel, static_cast<float>(step) / steps));
}

void Finger::fingerUp() {
    down_ = false;
    game.post({InputEvent::Type::Up, position_});
    game.step();
    lastLift_ = game.frames();
}

void Finger::tapAt(Vec2 pixel) {
    fingerDown(pixel);
    wait(tapSeconds);
    fingerUp();
}

// Shares the time out by length: legs of 100 and 300 pixels in 2 seconds take 0.5 and 1.5. Each
// leg takes at least a step, so many tiny ones can overrun `seconds`. `pixels` must not be empty.
void Finger::draw(std::span<const Vec2> pixels, float seconds) {
    float total = 0;
    for (size_t i = 1; i < pixels.size(); ++i) total += distance(pixels[i - 1], pixels[i]);
    fingerDown(pixels.front());
    for (const Vec2& next : pixels.subspan(1))
        fingerGlide(next, seconds * distance(position_, next) / std::max(total, 1.0f));
    fingerUp();
}

void Finger::pressBackKey() {
    game.post({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
    game.step();
    game.post({.type = InputEvent::Type::KeyUp, .key = Key::Escape});
    game.step();
}

void Finger::twoFingerStroke(Vec2 pixel, Vec2 move, float seconds) {
    const Vec2 apart(Screen::size().x * 0.08f, 0);
    const std::array<Vec2, 2> starts{pixel - apart, pixel + apart};
    for (int finger = 0; finger < 2; ++finger) {
        if (!sight::isOnScreen(starts[finger]) || !sight::isOnScreen(starts[finger] + move))
            throw PlayFailure("a stroke of two fingers would leave the screen");
        game.post({InputEvent::Type::Down, starts[finger], finger});
    }
    game.step();
    const int steps = stepsIn(seconds);
    for (int step = 1; step <= steps; ++step) {
        for (int finger = 0; finger < 2; ++finger) {
            // Reckoned from the start each time, so rounding does not add up.
            game.post({InputEvent::Type::Move, starts[finger] + move * (static_cast<float>(step) / steps), finger});
        }
        game.step();
    }
    for (int finger = 0; finger < 2; ++finger) game.post({InputEvent::Type::Up, starts[finger] + move, finger});
    game.step();
    lastLift_ = game.frames();
}

void Finger::pinch(Vec2 pixel, float fromSpread, float toSpread, float seconds) {
    const auto place = [&](int finger, float spread) { return pixel + Vec2((finger == 0 ? -0.5f : 0.5f) * spread, 0); };
    for (int finger = 0; finger < 2; ++finger) {
        // The fingers are furthest out at the wider spread, so checking that one covers the whole
        // pinch.
        if (!sight::isOnScreen(place(finger, std::max(fromSpread, toSpread))))
            throw PlayFailure("a pinch would leave the screen");
        game.post({InputEvent::Type::Down, place(finger, fromSpread), finger});
    }
    game.step();
    const int steps = stepsIn(seconds);
    for (int step = 1; step <= steps; ++step) {
        const float spread = lerp(fromSpread, toSpread, static_cast<float>(step) / steps);
        for (int finger = 0; finger < 2; ++finger) game.post({InputEvent::Type::Move, place(finger, spread), finger});
        game.step();
    }
    for (int finger = 0; finger < 2; ++finger) game.post({InputEvent::Type::Up, place(finger, toSpread), finger});
    game.step();
    lastLift_ = game.frames();
}

void Finger::wait(float seconds) {
    for (int left = stepsIn(seconds); left > 0; --left) game.step();
}

// Tests before it steps: a condition that already holds costs no step and no reaction. With a
// timeout of 3 steps it tests four times, the last after the third step.
void Finger::waitUntil(std::string_view what, const std::function<bool()>& condition, float timeout) {
    bool waited = false;
    for (int left = stepsIn(timeout); !condition(); --left) {
        if (left == 0) throw PlayFailure(fmt::format("waited {} s in vain for {}", timeout, what));
        game.step();
        waited = true;
    }
    // `wait(0)` would still take a step.
    if (waited && reaction > 0) wait(reaction);
}

}  // namespace hx
