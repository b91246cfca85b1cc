#pragma once

#include "framework/LevelBase.h"

namespace hx {

/// A symbol of eight parts on the seventeenth cage's dragon rotator, which turns part by part from its number into its
/// letter as the shower's slider comes to the end of its arm: part k is a letter while the slider is nearer than its
/// threshold, which falls in equal steps from the first part's to the last's.
struct ShowerSymbol {
    static constexpr int parts = 8;
    static constexpr float farthest = 0.023f;
    static constexpr float nearest = 0.0035f;

    /// Part k's threshold (0 for the first), in world units; `scale` is the cage's (a quarter in AR).
    static constexpr float threshold(int part, float scale = 1) {
        return (farthest - (farthest - nearest) * static_cast<float>(part) / (parts - 1)) * scale;
    }

    /// How many parts show their letter with the slider that far from the arm's end.
    static constexpr int letterParts(float distance, float scale = 1) {
        int shown = 0;
        for (int part = 0; part < parts; ++part) shown += distance < threshold(part, scale);
        return shown;
    }

    /// Shows each part as its letter or its number, directly and without sound.
    static void show(const ElementList& letters, const ElementList& numbers, float distance, float scale = 1) {
        for (int part = 0; part < parts; ++part) {
            const bool letter = distance < threshold(part, scale);
            letters.at(part)->visible = letter;
            numbers.at(part)->visible = !letter;
        }
    }
};

}  // namespace hx
