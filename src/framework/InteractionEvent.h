#pragma once

namespace hx {

/// What a level is told. Within a frame the order is Drag, Animation, DragEnd, Up, Update.
enum class InteractionEvent {
    Drag = 0,       ///< One finger stays on the screen, moving or still.
    DragEnd = 1,    ///< The finger lifts.
    Update = 2,     ///< Once a frame, last.
    Up = 3,         ///< Right after DragEnd.
    Animation = 4,  ///< `LevelBase::animationEnded` reached its target.
    ResetCage = 5,  ///< The puzzle has been placed on a real table.
};

}  // namespace hx
