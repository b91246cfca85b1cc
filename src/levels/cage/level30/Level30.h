#pragma once

#include "LevelBase30.h"
#include "levels/cage/frame/TurningShell.h"

namespace hx {

/// The thirtieth cage: it turns, and its gems and key wait, but none of its boxes can be worked yet.
class Level30 : public TurningShell<LevelBase30> {};

}  // namespace hx
