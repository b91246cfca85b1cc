#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace hx {

/// All that decides the course of a game, beside the save it starts from.
struct GameSetup {
    std::string scene;
    uint64_t seed = 1;
    glm::ivec2 size{720, 1280};
    /// The level stands on the simulated table, in AR mode.
    bool table = false;
};

/// Reads "720x1280". Throws std::invalid_argument.
glm::ivec2 parseScreenSize(const std::string& text);

/// The raw input of a game, as text: a header line, then a line for each sample with the step that it precedes.
///
///     trace Level51 seed 1 size 720x1280 frames 2710
///
/// A game on the simulated table says so after its size: `size 720x1280 table frames 2710`.
///     451 down 0 360 640.5
///     900 back
struct Trace {
    struct Sample {
        int frame;
        InputEvent event;
    };

    GameSetup setup;
    int frames = 0;
    std::vector<Sample> samples;

    std::string toText() const;
    /// Throws FormatError, which names the line.
    static Trace fromText(const std::string& text);
};

}  // namespace hx
