#pragma once

#include <vector>

#include "framework/LevelBase.h"

namespace hx {

/// The seventeenth cage's dragons show a sequence once each time it is called up: each light of it glows up, and as
/// it starts to fade the next one starts to glow.
class DragonLights {
public:
    DragonLights(ElementList lights, std::vector<int> sequence)
        : lights(std::move(lights)), sequence(std::move(sequence)) {}

    /// Starts the sequence from its first light.
    void show();
    /// On every event.
    void process();
    /// Sends every light out and forgets where the sequence was.
    void stop();
    bool showing() const { return step < sequence.size(); }

private:
    ElementList lights;
    std::vector<int> sequence;
    size_t step = SIZE_MAX;
};

}  // namespace hx
