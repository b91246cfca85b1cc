#pragma once

#include "LevelBase29.h"
#include "levels/cage/frame/TurningShell.h"

namespace hx {

/// The twenty-ninth cage: it turns, and its gems and key wait, but none of its boxes can be worked yet.
class Level29 : public TurningShell<LevelBase29> {};

}  // namespace hx
