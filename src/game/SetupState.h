#pragma once

namespace hx {

/// How far the puzzle is in being stood on a real table. Without AR it is `SetupDone` from the start.
enum class SetupState { None, LookingForLocation, PlacingCage, MovingCage, SetupDone, WaitForOther };

}  // namespace hx
