/*
 * Renders a recipe into finished samples. mixLayers plays the notes of each layer into a track of
 * its own, levels it and adds it to the mix; synthesise then shapes the mix, brings it to length
 * and sets the final gain. Tracks may grow beyond the clip on the way, so that tails last until
 * wrapAround or fadeOutAt deals with them. One Dice, seeded with the clip's name, serves the
 * layers in turn, so a change to one layer can alter the random draws of those after it.
 */
#include "Synthesiser.h"

#include "Instrument.h"
#include "Mastering.h"
#include "Score.h"

namespace hx::sound {
namespace {

/// Leaves room for several clips to sound at once.
constexpr float PeakCeilingDecibels = -5;
/// A sound that lasts through a loop overlaps its own start by this share of the loop.
constexpr float LoopOverlap = 0.2f;
constexpr float FilterTailSeconds = 0.25f;

std::size_t framesOf(float seconds, const Recipe& recipe) {
    return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(recipe.sampleRate)));
}

Track emptyTrack(const Recipe& recipe) {
    return Track(recipe.stereo ? 2 : 1, Samples(framesOf(recipe.length, recipe)));
}

void extend(Track& track, std::size_t frames) {
    for (Samples& channel : track) channel.resize(std::max(channel.size(), frames));
}

// The target must already reach offset + source.size(), so callers extend it first.
void add(Samples& target, const Samples& source, std::size_t offset, float gain) {
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

/// Fades both ends so that their sum keeps an even power.
void crossfadeEnds(Samples& samples, std::size_t overlap) {
    // wrapAround later lays the faded end over the faded start. Halfway through, both gains are
    // about 0.71, and their squares add up to 1.
    for (std::size_t i = 0; i < overlap; ++i) {
        const float gain = std::sin(Pi / 2 * static_cast<float>(i) / static_cast<float>(overlap));
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

/// A note lasts as its instrument says, else as its tune says, else to the end of the clip or all round the loop.
Samples soundOf(const Note& note, const Instrument& instrument, const Recipe& recipe, Dice& dice) {
    NoteSettings settings{.sampleRate = static_cast<float>(recipe.sampleRate),
                          .duration = instrument.duration > 0 ? instrument.duration : instrument.decay,
                          .semitones = note.semitones,
                          .transpose = recipe.transpose};
    if (settings.duration <= 0 && note.held > 0) settings.duration = note.held + instrument.release;
    if (settings.duration > 0) return playNote(instrument, settings, dice);

    // A loop of 2 s gets a sound of 2.4 s, whose first and last 0.4 s are crossfaded. Outside
    // loops, a note that starts after the clip's end gets a duration of 0.
    settings.duration = recipe.loop ? recipe.length * (1 + LoopOverlap) : std::max(recipe.length - note.time, 0.0f);
    Samples samples = playNote(instrument, settings, dice);
    if (recipe.loop) crossfadeEnds(samples, framesOf(recipe.length * LoopOverlap, recipe));
    return samples;
}

Track playLayer(const Layer& layer, const Recipe& recipe, Dice& dice) {
    Track track = emptyTrack(recipe);
    for (const Note& note : writeScore(layer, recipe.length, dice)) {
        const Samples samples = soundOf(note, layer.instrument, recipe, dice);
        const std::size_t offset = framesOf(note.time, recipe);
        // Pan runs over a quarter circle: -1 gives angle 0, all left, and 0 gives 45 degrees,
        // about 0.71 on both sides, so the power stays even across the field. A mono clip ignores
        // it.
        const float gain = gainOf(note.decibels), angle = (note.pan + 1) * Pi / 4;
        extend(track, offset + samples.size());
        add(track[0], samples, offset, recipe.stereo ? gain * std::cos(angle) : gain);
        if (recipe.stereo) add(track[1], samples, offset, gain * std::sin(angle));
    }
    return track;
}

Track mixLayers(const Recipe& recipe) {
    Dice dice(recipe.name);
    Track mix = emptyTrack(recipe);
    for (const Layer& layer : recipe.layers) {
        const Track track = playLayer(layer, recipe, dice);
        const float loudness = loudnessOf(track, static_cast<float>(recipe.sampleRate));
        // Written as a negation so that NaN is caught as well as silence, before the division
        // below.
        if (!(loudness > 0)) throw RecipeError("a layer of " + recipe.name + " makes no sound");
        extend(mix, track[0].size());
        // Dividing by the layer's own loudness makes `gain` compare layers as they are heard,
        // however loud their instruments come out.
        for (std::size_t i = 0; i < mix.size(); ++i) add(mix[i], track[i], 0, gainOf(layer.gain) / loudness);
    }
    return mix;
}

}  // namespace

Track synthesise(const Recipe& recipe) {
    const auto sampleRate = static_cast<float>(recipe.sampleRate);
    const std::size_t frames = framesOf(recipe.length, recipe);
    Track track = mixLayers(recipe);
    if (recipe.drive > 0) saturate(track, recipe.drive);
    // The room for tails has to be there before the reverb and the filter run.
    extend(track, track[0].size() + framesOf(recipe.reverb ? recipe.reverb->decay : FilterTailSeconds, recipe));
    if (recipe.reverb) addReverb(track, *recipe.reverb, sampleRate);
    removeRumble(track, sampleRate);
    if (recipe.loop) {
        wrapAround(track, frames);
    } else {
        fadeOutAt(track, frames);
    }
    // Measured last, since the steps above change both levels. The smaller gain wins: with a peak
    // of 0.5 the ceiling allows about 1.12, even if the loudness asks for 2.
    const float gain =
        std::min(gainOf(recipe.loudness) / loudnessOf(track, sampleRate), gainOf(PeakCeilingDecibels) / peakOf(track));
    for (Samples& channel : track) {
        for (float& sample : channel) sample *= gain;
    }
    return track;
}

}  // namespace hx::sound
