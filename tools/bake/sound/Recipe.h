#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hx::sound {

/// A value that changes over a stretch, in straight lines between points.
struct Contour {
    struct Point {
        /// 0 at the start of the stretch, 1 at its end.
        float progress;
        float value;
    };
    std::vector<Point> points;

    Contour() = default;
    Contour(float constant) : points{{0, constant}} {}

    explicit operator bool() const { return !points.empty(); }
    float at(float progress) const;
};

enum class Wave { Modes, Noise, Sine, Triangle, Saw, Square, Pulses };

/// One way in which a struck body rings; frequency and decay are relative to the instrument's.
struct Mode {
    float ratio;
    float decibels;
    float decay;
};

struct Resonance {
    Contour frequency;
    float q;
    float decibels;
};

struct Modulation {
    float rate = 0;
    float depth = 0;
};

/// What one note sounds like. Contours run over the note. docs/sound.md explains each key.
struct Instrument {
    Wave wave = Wave::Sine;
    float pitch = 440;
    Contour bend = 0;
    std::vector<Mode> modes;
    std::optional<float> click;
    int unison = 1;
    float detune = 0;
    Contour breath = 0;
    Modulation vibrato, wander, tremolo, flutter;
    float attack = 0.001f;
    float release = 0.005f;
    float decay = 0;
    float duration = 0;
    Contour envelope = 1;
    Contour lowpass, highpass, bandpass;
    float q = 1;
    std::vector<Resonance> resonances;
    float drive = 0;
};

/// A chord, a single note or a rest.
struct Step {
    /// Semitones from A4.
    std::vector<int> keys;
    float beats = 1;
};

/// When an instrument plays. Contours run over the whole pattern.
struct Pattern {
    std::vector<float> at{0};
    Contour rate;
    float span = 0;
    std::vector<Step> notes;
    Contour tempo = 120;
    float mistune = 0;
    Contour contour = 0;
    Contour swell = 0;
    float jitter = 0;
    float scatter = 0;
    float accent = 0;
    float pan = 0;
    float width = 0;
};

struct Layer {
    Instrument instrument;
    Pattern pattern;
    /// Loudness against the other layers, in decibels.
    float gain = 0;
};

struct Room {
    float wet = -12;
    float decay = 1.5f;
    float damping = 4000;
};

/// Everything that makes one clip.
struct Recipe {
    std::string name;
    float length = 1;
    int sampleRate = 44100;
    bool loop = false;
    bool stereo = false;
    float loudness = -24;
    float transpose = 0;
    float drive = 0;
    std::optional<Room> reverb;
    std::vector<Layer> layers;
};

/// A mistake in a recipe file; the text starts with file and line.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The clips of a file, every variant as a recipe of its own.
std::vector<Recipe> readRecipes(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile);

}  // namespace hx::sound
