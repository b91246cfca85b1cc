#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/math/Math.h"

namespace hx {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels, from the bottom left.
    Vec2 position;
    /// Since the step before.
    Vec2 delta;
};

/// Escape is the back key. The others reach the game only when it is being debugged.
enum class Key {
    Escape,
    A,
    D,
    E,
    F,
    J,
    K,
    Q,
    R,
    S,
    W,
    Space,
    Up,
    Down,
    Keypad0,
    KeypadPlus,
    KeypadMinus,
    LeftShift,
    LeftControl,
    LeftAlt,
    RightMouse,
    Count
};

/// One raw sample from a window, a script or a trace.
struct InputEvent {
    enum class Type { Down, Move, Up, Cancel, KeyDown, KeyUp, MouseMotion };

    Type type = Type::Move;
    /// For MouseMotion, how far the mouse went.
    Vec2 position;
    int finger = 0;
    Key key = Key::Escape;
    /// On the clock that is given to `Engine::step`.
    double time = 0;
};

/// Fingers and keys as they stand in this step.
class Input {
public:
    /// Queues a sample. A finger's press, its moves and its release never share a step.
    static void post(const InputEvent& event);

    /// In the order in which they came down.
    static std::span<const Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }

    /// The primary pointer is the first finger on an empty screen.
    static bool pointerWentDown();
    static bool pointerWentUp();
    static bool pointerHeld();
    /// Where it is, or was last.
    static Vec2 pointerPosition();

    static bool keyWentDown(Key key);
    static bool keyHeld(Key key);
    /// Pixels that the mouse moved in this step, pressed or not. Only when debugging.
    static Vec2 mouseMotion();

    /// Where a mouse rests over the screen with no button down. The window sets it, for the look of what lies under it
    /// alone: nothing that can change a game reads it, and a finger has none.
    static inline std::optional<Vec2> hoverPosition;

private:
    friend class Engine;

    static void beginStep(double until);
    static void clear();
};

}  // namespace hx
