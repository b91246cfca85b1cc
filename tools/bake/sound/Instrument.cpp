/*
 * Renders one note into a single buffer, which passes through source, drive, resonances, filters,
 * envelope and end fades in that order. Pitch, filter tuning and gain targets are worked out once
 * per block, while phases, filter memory and gain carry on from one block to the next. All random
 * values come from the caller's `Dice`, so adding, removing or reordering draws changes the sound
 * of everything drawn later.
 */
#include "Instrument.h"

#include <complex>
#include <span>

namespace hx::sound {
namespace {

/// Pitches and filters are brought up to date once in this many samples.
constexpr std::size_t BlockSize = 32;
// Kept below half a cycle per sample, beyond which a tone folds back to a lower pitch.
constexpr float HighestFrequency = 0.45f;  // of the sample rate

/// Drifts smoothly between random values from -1 to 1.
class Drift {
public:
    Drift(float rate, Dice& dice) : rate_(rate), dice_(dice), from_(dice.either()), to_(dice.either()) {}

    float advance(float seconds) {
        phase_ += rate_ * seconds;
        if (phase_ >= 1) {
            // Keeps the part of the step that went past the target, so the rate stays true across
            // the change.
            phase_ -= std::floor(phase_);
            from_ = to_;
            to_ = dice_.either();
        }
        // The curve is flat at both ends, so the drift has no kink where it turns towards a new
        // value.
        return std::lerp(from_, to_, phase_ * phase_ * (3 - 2 * phase_));
    }

private:
    float rate_;
    Dice& dice_;
    float from_, to_, phase_ = 0;
};

/// A saw without the aliasing of a bare jump.
float saw(float phase, float step) {
    float value = 2 * phase - 1;
    // Within one step of the jump a parabola bends the line, so both sides meet at 0: at phase 0
    // the value is -1 + 1, and just before phase 1 it is 1 - 1. One step away the correction has
    // faded to nothing.
    if (phase < step) {
        const float t = phase / step;
        value -= 2 * t - t * t - 1;
    } else if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        value -= t * t + 2 * t + 1;
    }
    return value;
}

float waveAt(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return saw(phase, step);
        // The slopes of two saws half a cycle apart cancel, which leaves -1 in the first half and
        // 1 in the second, with both jumps smoothed.
        case Wave::Square: return saw(phase, step) - saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
        // A spike of height 1 that reaches one step to either side of phase 0 has the area `step`;
        // subtracting that keeps the average at zero.
        case Wave::Pulses: return std::max(0.0f, 1 - std::min(phase, 1 - phase) / step) - step;
        default: return std::sin(2 * Pi * phase);
    }
}

// Holds the state of one note and serves for a single `play`, which moves the buffer out. The
// instrument and the dice are held by reference and must outlive it.
class NotePlayer {
public:
    NotePlayer(const Instrument& instrument, const NoteSettings& settings, Dice& dice)
        : instrument_(instrument),
          rate_(settings.sampleRate),
          pitch_(instrument.pitch * ratioOf(settings.semitones + settings.transpose)),
          filterRatio_(ratioOf(settings.transpose + (instrument.wave == Wave::Noise ? settings.semitones : 0))),
          dice_(dice),
          samples_(static_cast<std::size_t>(settings.duration * rate_)) {}

    Samples play() {
        addSource();
        // Driving comes before the filters, so they also shape the overtones that it adds.
        if (instrument_.drive > 0) {
            for (float& sample : samples_) sample = std::tanh(sample * instrument_.drive);
        }
        applyResonances();
        applyFilter(instrument_.bandpass, instrument_.q, &Filter::Output::band);
        applyFilter(instrument_.lowpass, Filter::FlatQ, &Filter::Output::low);
        applyFilter(instrument_.highpass, Filter::FlatQ, &Filter::Output::high);
        applyEnvelope();
        applyEdges();
        return std::move(samples_);
    }

private:
    struct Block {
        std::span<float> samples;
        std::size_t start;
        float time;
        float progress;
    };

    // Visits the buffer in order. The last block may be shorter: 100 samples give blocks at 0, 32,
    // 64 and 96, the last with 4 samples and a progress of 0.96.
    template <class Visit>
    void forEachBlock(Visit visit) {
        for (std::size_t start = 0; start < samples_.size(); start += BlockSize) {
            const auto position = static_cast<float>(start);
            visit(Block{std::span(samples_).subspan(start, std::min(BlockSize, samples_.size() - start)), start,
                        position / rate_, position / static_cast<float>(samples_.size())});
        }
    }

    /// Cycles per sample in each block, for one of the unison voices.
    std::vector<float> pitchCurve(int voice) {
        // Spreads the voices evenly around the pitch: three voices get -0.5, 0 and 0.5, so a
        // detune of 10 cents puts them at -5, 0 and 5.
        const float spread =
            instrument_.unison > 1 ? static_cast<float>(voice) / static_cast<float>(instrument_.unison - 1) - 0.5f : 0;
        // Drawn anew for each voice, so that unison voices do not waver in step.
        const float vibratoPhase = dice_.unit();
        Drift wander(instrument_.wander.rate, dice_);
        std::vector<float> curve;
        forEachBlock([&](const Block& block) {
            const float vibrato = std::sin(2 * Pi * (vibratoPhase + instrument_.vibrato.rate * block.time));
            const float cents = spread * instrument_.detune + vibrato * instrument_.vibrato.depth +
                                wander.advance(BlockSize / rate_) * instrument_.wander.depth;
            // Cents are divided by 100 to add up with the bend in semitones. Dividing by the rate
            // turns the frequency into cycles per sample.
            curve.push_back(pitch_ * ratioOf(instrument_.bend.at(block.progress) + cents / 100) / rate_);
        });
        return curve;
    }

    void addSource() {
        if (instrument_.wave == Wave::Noise) {
            // Noise has no pitch to detune, so it is laid down once whatever the unison, and it
            // gets neither click nor breath.
            for (float& sample : samples_) sample = dice_.either();
            return;
        }
        for (int voice = 0; voice < instrument_.unison; ++voice) {
            const std::vector<float> curve = pitchCurve(voice);
            if (instrument_.wave == Wave::Modes) {
                for (const Mode& mode : instrument_.modes) addMode(mode, curve);
            } else {
                addOscillator(curve);
            }
        }
        if (instrument_.click) addClick(gainOf(*instrument_.click));
        mixInBreath();
    }

    void addMode(const Mode& mode, const std::vector<float>& curve) {
        constexpr float Inaudible = 1e-8f;
        // No two strikes land on quite the same spot.
        constexpr float StrikeVariation = 1.5f;
        const float fade = decayFactor(instrument_.decay * mode.decay * rate_);
        // The mode is a point that circles the origin and shrinks a little with each sample, which
        // saves a sine per sample. It starts on the real axis while the imaginary part is heard,
        // so the mode sets in from zero.
        std::complex<float> state = gainOf(mode.decibels + StrikeVariation * dice_.either());
        forEachBlock([&](const Block& block) {
            const float step = curve[block.start / BlockSize] * mode.ratio;
            // `std::norm` is the squared magnitude, so 1e-8 stands for an amplitude of 0.0001.
            if (step > HighestFrequency || std::norm(state) < Inaudible) return;
            const std::complex<float> turn = std::polar(fade, 2 * Pi * step);
            float re = state.real(), im = state.imag();
            for (float& sample : block.samples) {
                sample += im;
                // Held back because the next line still needs the old `re`.
                const float nextRe = re * turn.real() - im * turn.imag();
                im = re * turn.imag() + im * turn.real();
                re = nextRe;
            }
            state = {re, im};
        });
    }

    void addOscillator(const std::vector<float>& curve) {
        float phase = dice_.unit();
        forEachBlock([&](const Block& block) {
            const float step = std::min(curve[block.start / BlockSize], HighestFrequency);
            for (float& sample : block.samples) {
                sample += waveAt(instrument_.wave, phase, step);
                phase += step;
                // One subtraction is enough, as the step is capped at 0.45.
                if (phase >= 1) phase -= 1;
            }
        });
    }

    /// The noise of the contact itself.
    void addClick(float gain) {
        constexpr float ClickSeconds = 0.014f;
        const float fade = decayFactor(ClickSeconds * rate_);
        // A note shorter than the click cuts it off.
        const std::size_t count = std::min(samples_.size(), static_cast<std::size_t>(ClickSeconds * rate_));
        for (std::size_t i = 0; i < count; ++i, gain *= fade) samples_[i] += gain * dice_.either();
    }

    void mixInBreath() {
        forEachBlock([&](const Block& block) {
            const float breath = instrument_.breath.at(block.progress);
            if (breath <= 0) return;
            // Fades from the tone to noise: at 0 the tone is untouched, at 1 only noise is left.
            for (float& sample : block.samples) sample = std::lerp(sample, dice_.either(), breath);
        });
    }

    void applyResonances() {
        if (instrument_.resonances.empty()) return;
        // The resonances work side by side: each filters the same source, so the results are
        // summed apart and replace the source only at the end.
        Samples sum(samples_.size());
        // Neighbours in opposite phase leave no notch between them.
        float sign = 1;
        for (const Resonance& resonance : instrument_.resonances) {
            const float gain = sign * gainOf(resonance.decibels);
            Filter filter;
            forEachBlock([&](const Block& block) {
                filter.tune(resonance.frequency.at(block.progress) * filterRatio_, resonance.q, rate_);
                std::size_t index = block.start;
                for (const float sample : block.samples) sum[index++] += gain * filter.process(sample).band;
            });
            sign = -sign;
        }
        samples_ = std::move(sum);
    }

    void applyFilter(const Contour& frequency, float q, float Filter::Output::*output) {
        // An instrument without this contour skips the filter.
        if (!frequency) return;
        Filter filter;
        forEachBlock([&](const Block& block) {
            filter.tune(frequency.at(block.progress) * filterRatio_, q, rate_);
            for (float& sample : block.samples) sample = filter.process(sample).*output;
        });
    }

    void applyEnvelope() {
        // Modes already fade by themselves in `addMode`, each at its own speed; applying the decay
        // here would count it twice.
        const bool decays = instrument_.decay > 0 && instrument_.wave != Wave::Modes;
        Drift flutter(instrument_.flutter.rate, dice_);
        float gain = instrument_.envelope.at(0);
        forEachBlock([&](const Block& block) {
            const float tremolo = std::cos(2 * Pi * instrument_.tremolo.rate * block.time);
            float target = instrument_.envelope.at(block.progress);
            // Swings between full gain and 1 - depth: a depth of 0.4 moves it between 1 and 0.6.
            // The flutter below works alike, with a random drift in place of the cosine.
            target *= 1 - instrument_.tremolo.depth * (1 - tremolo) / 2;
            target *= 1 - instrument_.flutter.depth * (1 - flutter.advance(BlockSize / rate_)) / 2;
            // The gain has dropped by 60 dB once the decay time is over, and by 30 dB halfway.
            if (decays) target *= gainOf(-60 * block.time / instrument_.decay);
            // The gain climbs or falls in even steps and reaches its target at the end of a full
            // block, which avoids audible jumps between blocks.
            const float step = (target - gain) / BlockSize;
            for (float& sample : block.samples) sample *= gain += step;
        });
    }

    // Comes last, so that the first and the last sample are exactly zero when attack and release
    // are set. A time of zero skips its loop, and with it the division. In a very short note the
    // two fades overlap and multiply.
    void applyEdges() {
        const float attack = instrument_.attack * rate_, release = instrument_.release * rate_;
        for (std::size_t i = 0; i < samples_.size() && static_cast<float>(i) < attack; ++i) {
            samples_[i] *= static_cast<float>(i) / attack;
        }
        for (std::size_t i = 0; i < samples_.size() && static_cast<float>(i) < release; ++i) {
            samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / release;
        }
    }

    const Instrument& instrument_;
    // Must stay declared before `samples_`, whose length is computed from it.
    float rate_;
    float pitch_;
    float filterRatio_;
    Dice& dice_;
    Samples samples_;
};

}  // namespace

Samples playNote(const Instrument& instrument, const NoteSettings& settings, Dice& dice) {
    return NotePlayer(instrument, settings, dice).play();
}

}  // namespace hx::sound
