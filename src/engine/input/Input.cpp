/*
 * Turns a queue of timed samples into a state that holds still for a whole step. `post` only
 * queues; `beginStep` ages the state of the last step and then applies the samples that are due,
 * and the queries read the result. A sample that would hide an earlier one in the same step is
 * refused and stays at the front of the queue, so the order of samples is kept and each change can
 * be seen for a step.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

namespace hx {
namespace {

using Type = InputEvent::Type;
using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

struct State {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::optional<int> primaryFinger;
    Vec2 pointerPosition;
    Vec2 mouseMotion;
    Keys held;
    Keys wentDown;
} state;

bool isOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

// Null for an empty `finger`, which equals no id. The pointer is good only until `touches` next
// grows or shrinks.
Touch* touchOf(std::optional<int> finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::id);
    return found == state.touches.end() ? nullptr : &*found;
}

/// False when the sample must wait for the next step.
bool applyToFinger(const InputEvent& event) {
    Touch* touch = touchOf(event.finger);
    if (!touch) {
        // Moves and lifts of a finger that is not down are used up without effect.
        if (event.type != Type::Down) return true;
        // A press is never mistaken for a second finger beside one that is just lifting.
        if (std::ranges::any_of(state.touches, isOver)) return false;
        if (state.touches.empty()) state.primaryFinger = event.finger;
        state.touches.push_back({.id = event.finger, .position = event.position});
        return true;
    }
    const bool lifts = event.type == Type::Up || event.type == Type::Cancel;
    // A resting finger takes any sample, a moved one only further moves, and one that just came
    // down or lifted takes none. Down, Move, Move, Up posted at once thus spread over three steps:
    // Began, then Moved with both moves summed, then Ended.
    if (touch->phase != TouchPhase::Stationary && (lifts || touch->phase != TouchPhase::Moved)) return false;
    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    if (lifts) touch->phase = event.type == Type::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool apply(const InputEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    switch (event.type) {
        case Type::KeyDown:
            // A second press of a key in one step waits, or the two would count as one. A release
            // need not wait: the key then reads as gone down but not held.
            if (state.wentDown[key]) return false;
            state.held.set(key);
            state.wentDown.set(key);
            return true;
        case Type::KeyUp: state.held.reset(key); return true;
        case Type::MouseMotion: state.mouseMotion += event.position; return true;
        default: return applyToFinger(event);
    }
}

}  // namespace

void Input::post(const InputEvent& event) {
    state.queue.push_back(event);
}

std::span<const Touch> Input::touches() {
    return state.touches;
}

bool Input::pointerWentDown() {
    const Touch* touch = touchOf(state.primaryFinger);
    return touch && touch->phase == TouchPhase::Began;
}

// A cancelled touch is not a release, so nothing is triggered by it.
bool Input::pointerWentUp() {
    const Touch* touch = touchOf(state.primaryFinger);
    return touch && touch->phase == TouchPhase::Ended;
}

bool Input::pointerHeld() {
    const Touch* touch = touchOf(state.primaryFinger);
    return touch && !isOver(*touch);
}

Vec2 Input::pointerPosition() {
    return state.pointerPosition;
}

bool Input::keyWentDown(Key key) {
    return state.wentDown[static_cast<size_t>(key)];
}

bool Input::keyHeld(Key key) {
    return state.held[static_cast<size_t>(key)];
}

Vec2 Input::mouseMotion() {
    return state.mouseMotion;
}

void Input::beginStep(double until) {
    // Lifted touches were visible for one step and go now, before new samples, since their
    // presence holds back presses.
    std::erase_if(state.touches, isOver);
    // No remaining finger is promoted: the next primary is one that comes down when no other touch
    // is left.
    if (!touchOf(state.primaryFinger)) state.primaryFinger.reset();
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    state.wentDown.reset();
    state.mouseMotion = {};
    // One refused sample holds back everything behind it, even for other fingers and keys.
    while (!state.queue.empty() && state.queue.front().time <= until && apply(state.queue.front()))
        state.queue.pop_front();
    if (const Touch* primary = touchOf(state.primaryFinger)) state.pointerPosition = primary->position;
}

void Input::clear() {
    state = {};
    hoverPosition.reset();
}

}  // namespace hx
