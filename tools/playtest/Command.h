#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/Trace.h"

namespace hx {

/// What the command line can say. Each command names those that it takes.
struct CommandOptions {
    enum Flag {
        Scenes = 1,
        Seed = 2,
        Size = 4,
        Shots = 8,
        TraceFile = 16,
        File = 32,
        Language = 64,
        Frames = 128,
        Late = 256,
        Peer = 512,
        Reaction = 1024,
        Network = 2048,
        Sample = 4096,
        Table = 8192
    };

    std::vector<std::string> scenes;
    bool all = false;
    uint64_t seed = 1;
    glm::ivec2 size{720, 1280};
    std::filesystem::path shots, trace, file;
    std::string language;
    int frames = 0;
    /// Seconds that the player lets pass before each puzzle.
    float late = 0;
    /// A command that prints the peer's median frame in milliseconds, and how many times to take turns with it.
    std::string peer;
    int pairs = 3;
    /// Seconds that the player takes to answer what it has waited for.
    float reaction = 0;
    /// The share of the datagrams that the network loses, and how long it holds each back, in seconds of game time.
    float loss = 0;
    float delay = 0;
    /// Seconds of the level after which the partner's game is killed, to be started again; negative for never.
    float kill = -1;
    /// How many of the cases to take, picked by the seed; 0 takes all.
    int sample = 0;
    bool table = false;

    GameSetup setup(std::string scene) const { return {std::move(scene), seed, size, table}; }
    /// The scenes named, or `every` under --all. Throws std::invalid_argument when neither was given.
    std::vector<std::string> scenesOr(std::vector<std::string> every) const;
};

/// One of the things that `playtest` does. A static one in a file under commands/ adds itself.
struct Command {
    /// True when all went well.
    using Action = bool (*)(const CommandOptions&);

    Command(const char* name, const char* summary, int options, Action run);
    static std::vector<const Command*>& all();

    const char* name;
    const char* summary;
    /// Of CommandOptions::Flag.
    int options;
    Action run;
};

}  // namespace hx
