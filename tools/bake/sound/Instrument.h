#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace hx::sound {

struct NoteSettings {
    float sampleRate;
    float duration;
    /// Moves the pitch; for noise, which has none, the filters.
    float semitones = 0;
    /// Moves pitch and filters alike, as a body of another size would.
    float transpose = 0;
};

/// One note of an instrument: source, filters, then envelope.
Samples playNote(const Instrument& instrument, const NoteSettings& settings, Dice& dice);

}  // namespace hx::sound
