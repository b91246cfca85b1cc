/*
 * Keeps a valve turning at the speed the finger gave it: dragging updates `speed`, and Update
 * events without a finger spend it.
 */
#include "levels/box/mechanics/Flywheel.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float topSpeed = 3;
/// Turns per second lost in a second.
constexpr float friction = 1;

}  // namespace

Flywheel::Flywheel(Element* given, float grip) : valve(given), grip(grip) {
    valve->circular = true;
}

std::optional<float> Flywheel::process() {
    if (valve->focused) followFinger();
    if (valve->focused || !isUpdate()) return std::nullopt;
    // The limit applies only once the valve is let go. From top speed it takes 3 seconds to stop.
    speed = moveTowards(std::clamp(speed, -topSpeed, topSpeed), 0.0f, friction * Time::deltaTime);
    offset(valve, speed * Time::deltaTime);
    return std::abs(speed);
}

void Flywheel::followFinger() {
    const float before = valve->current;
    rotateAbove(valve, {.speed = -1});
    if (currentEventType != InteractionEvent::Drag) return;
    // The position wraps at a full turn: from 0.95 to 0.05 the difference is -0.9, which this
    // makes 0.1.
    const float turned = std::remainder(valve->current - before, 1.0f);
    speed = (turned / Time::deltaTime + speed) * grip;
}

}  // namespace hx
