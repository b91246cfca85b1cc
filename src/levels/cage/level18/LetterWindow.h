#pragma once

namespace hx {

/// The glass on the letter frame shows the letters of the strip under it: of `count` letters, the first stands at the
/// strip's far end, and the window runs from near that end's opposite to near the first as the frame slides from its
/// start (0) to its end (1). The letters at the very ends never show.
struct LetterWindow {
    static constexpr int count = 40;
    static constexpr float first = 0.145f;
    static constexpr float travel = 0.71f;
    static constexpr float halfWidth = 0.096f;

    /// Letter `letter` (0 for the first) shows with the frame at `frame`: both bounds are open.
    static constexpr bool shows(int letter, float frame) {
        const float place = 1 - (static_cast<float>(letter) + 0.5f) / count;
        const float centre = first + travel * frame;
        return centre - halfWidth < place && place < centre + halfWidth;
    }
};

}  // namespace hx
