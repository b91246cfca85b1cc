#pragma once

#include <cstdint>

namespace hx {

/// Puts the engine and all of the game's static state back to process start, so that one process can play many games.
/// What the program chose at start-up stays: the data folder, the language and the size of the screen.
void resetProcess(uint64_t seed = 1);

}  // namespace hx
