#pragma once

#include <vector>

#include "Recipe.h"
#include "Signal.h"

namespace hx::sound {

/// One sounding of an instrument.
struct Note {
    float time = 0;
    /// Against the instrument's pitch.
    float semitones = 0;
    float decibels = 0;
    /// -1 is left, 1 right.
    float pan = 0;
    /// How long a tune holds the note; 0 outside tunes.
    float held = 0;
};

/// Spells a layer's pattern out. A pattern without a span of its own runs to the end of the clip.
std::vector<Note> writeScore(const Layer& layer, float clipLength, Dice& dice);

}  // namespace hx::sound
