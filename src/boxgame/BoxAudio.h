#pragma once

#include <array>

#include "framework/Audio.h"

namespace hx {

struct Element;

/// Gives the parts of a box their sounds by name, and plays the sounds that all boxes share.
struct BoxAudio {
    /// The campaign positions and puzzles whose solution earns a sad applause.
    static constexpr std::array<std::array<int, 2>, 25> sadApplauseLevelSideMapping{{
        {5, 1},  {8, 2},  {9, 0},  {11, 0}, {13, 1}, {14, 1}, {16, 0}, {18, 2}, {21, 0},
        {23, 0}, {26, 0}, {29, 2}, {30, 0}, {31, 1}, {34, 1}, {38, 0}, {40, 1}, {41, 1},
        {43, 1}, {46, 0}, {48, 0}, {51, 1}, {53, 0}, {56, 0}, {58, 0},
    }};

    /// The loop that swells in the last half minute before the clown jumps.
    static inline SoundId tensionSoundId;
    static inline Ref<Sound> tensionSound;

    /// Follows a gem shard home with its sounds. Call it when the shard's flight starts.
    static void PlayGemShardAudio(Element* gemShard);
    static void PlayErrorSound();
    static void CheckForSadApplause(int sideIndex);

    /// The parts' sounds and the room's echo, and then the tension loop.
    static void AudioInit();
    /// The parts' sounds and the room's echo alone, for a box that runs none of the other box rules.
    static void PartSoundsInit();
    static void AudioUpdate();
};

}  // namespace hx
