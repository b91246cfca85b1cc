/*
 * Measures and finishes whole tracks: loudness and peak, saturation, reverb, removal of the lowest
 * bass, and cutting to length as a loop or with a fade. Each function can be called alone and
 * keeps nothing between calls; those that change a track do so in place. A track needs at least
 * one channel, its channels are taken to be equally long, and the reverb has output for no more
 * than two.
 */
#include "Mastering.h"

#include <array>

namespace hx::sound {
namespace {

// A ring buffer. The current slot holds the oldest sample and is the next to be overwritten, so
// `read` has to come before `write`.
class Delay {
public:
    // Leaves the buffer empty, just to fill arrays; a real delay must be assigned before the first
    // read.
    Delay() = default;
    // Setting the lowest bit makes the length odd and at least 1: 172.8 samples become 172 and
    // then 173.
    explicit Delay(float samples) : buffer_(static_cast<std::size_t>(samples) | 1) {}

    float read() const { return buffer_[position_]; }
    void write(float sample) {
        buffer_[position_] = sample;
        if (++position_ == buffer_.size()) position_ = 0;
    }
    /// Smears a sound in time without colouring it.
    float diffuse(float input) {
        constexpr float Feedback = 0.62f;
        const float delayed = read(), fed = input + Feedback * delayed;
        write(fed);
        return delayed - Feedback * fed;
    }

private:
    Samples buffer_;
    std::size_t position_ = 0;
};

/// A feedback network of eight delays behind four diffusers.
class Reverb {
public:
    Reverb(const Room& room, float sampleRate) : smoothing_(1 - std::exp(-2 * Pi * room.damping / sampleRate)) {
        for (std::size_t i = 0; i < diffusers_.size(); ++i) diffusers_[i] = Delay(DiffuserSeconds[i] * sampleRate);
        for (std::size_t i = 0; i < Lines; ++i) {
            lines_[i] = Delay(LineSeconds[i] * sampleRate);
            // The decay is counted in trips through the line, so short and long lines die away in
            // the same time. With a decay of 2 seconds, the line of 0.0503 seconds makes about 40
            // trips.
            feedback_[i] = decayFactor(room.decay / LineSeconds[i]);
        }
    }

    /// Left and right.
    std::array<float, 2> process(float input) {
        // Keeps the delays clear of denormal numbers, which are slow.
        input += 1e-12f;
        for (Delay& diffuser : diffusers_) input = diffuser.diffuse(input);
        std::array<float, 2> output{};
        std::array<float, Lines> mixed;
        for (std::size_t i = 0; i < Lines; ++i) {
            // A low-pass inside the loop: each trip dulls the echo further, so high tones die away
            // first.
            damped_[i] += smoothing_ * (lines_[i].read() - damped_[i]);
            mixed[i] = damped_[i] * feedback_[i];
            // Even lines go left and odd ones right, with alternating signs: left is 0 - 2 + 4 -
            // 6, right is 1 - 3 + 5 - 7.
            output[i % 2] += i % 4 < 2 ? damped_[i] : -damped_[i];
        }
        scatter(mixed);
        for (std::size_t i = 0; i < Lines; ++i) lines_[i].write(mixed[i] + (i % 3 == 0 ? -input : input));
        return output;
    }

private:
    static constexpr std::size_t Lines = 8;
    static constexpr float DiffuserSeconds[] = {0.0047f, 0.0036f, 0.0127f, 0.0093f};
    static constexpr float LineSeconds[] = {0.0313f, 0.0379f, 0.0431f, 0.0503f, 0.0593f, 0.0677f, 0.0787f, 0.0919f};

    /// A Hadamard transform: every line feeds every other, and no energy is gained or lost.
    static void scatter(std::array<float, Lines>& values) {
        for (std::size_t stride = 1; stride < Lines; stride *= 2) {
            for (std::size_t i = 0; i < Lines; ++i) {
                // Skips the upper half of each pair, which was handled along with its lower one.
                // After strides 1, 2 and 4, a 1 in a single line has become about 0.354, plus or
                // minus, in all eight.
                if (i & stride) continue;
                const float a = values[i], b = values[i + stride];
                values[i] = (a + b) / std::numbers::sqrt2_v<float>;
                values[i + stride] = (a - b) / std::numbers::sqrt2_v<float>;
            }
        }
    }

    float smoothing_;
    std::array<Delay, 4> diffusers_;
    std::array<Delay, Lines> lines_;
    std::array<float, Lines> feedback_{}, damped_{};
};

float energyOf(const Track& track) {
    // Summed as a double, because a float would lose small samples once the total is large.
    double energy = 0;
    for (const Samples& channel : track) {
        for (const float sample : channel) energy += static_cast<double>(sample * sample);
    }
    return static_cast<float>(energy);
}

}  // namespace

float loudnessOf(const Track& track, float sampleRate) {
    constexpr float SliceSeconds = 0.02f, BassCorner = 80, TrebleCorner = 3500, TrebleLift = 0.6f;
    constexpr std::size_t SlicesPerWindow = 10;
    const auto slice = static_cast<std::size_t>(SliceSeconds * sampleRate);
    // The extra entry takes the incomplete slice at the end: 10000 samples in slices of 960 fill
    // 10 and start an 11th.
    Samples energies(track[0].size() / slice + 1);
    for (const Samples& channel : track) {
        Filter bass, treble;
        bass.tune(BassCorner, 0.5f, sampleRate);
        treble.tune(TrebleCorner, 0.5f, sampleRate);
        for (std::size_t start = 0; start < channel.size(); start += slice) {
            float energy = 0;
            for (std::size_t i = start; i < std::min(start + slice, channel.size()); ++i) {
                const float heard = bass.process(channel[i]).high;
                // Drops the bass and then adds 0.6 of what lies above the treble corner, so the
                // measure leans towards what the ear notices.
                const float weighted = heard + TrebleLift * (heard - treble.process(channel[i]).low);
                energy += weighted * weighted;
            }
            energies[start / slice] += energy;
        }
    }
    float window = 0, loudest = 0;
    for (std::size_t i = 0; i < energies.size(); ++i) {
        // Slides a window of ten slices, or 0.2 seconds, by adding the newest slice and taking off
        // the one that falls out.
        window += energies[i] - (i >= SlicesPerWindow ? energies[i - SlicesPerWindow] : 0);
        loudest = std::max(loudest, window);
    }
    // Divides by the full window even if the track is shorter, so a brief sound measures as
    // quieter than a long one of equal level.
    return std::sqrt(loudest / static_cast<float>(slice * SlicesPerWindow * track.size()));
}

float peakOf(const Track& track) {
    float peak = 0;
    for (const Samples& channel : track) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void saturate(Track& track, float drive) {
    // Scales the peak to `drive` first, so the result does not depend on the level of the input.
    // With a drive of 2 the loudest sample comes out at tanh(2), about 0.96.
    const float gain = drive / peakOf(track);
    for (Samples& channel : track) {
        for (float& sample : channel) sample = std::tanh(sample * gain);
    }
}

void addReverb(Track& track, const Room& room, float sampleRate) {
    Reverb reverb(room, sampleRate);
    // As long as the track itself, so the reverb is cut off where the track ends; room for its
    // tail must already be there.
    Track echo(track.size(), Samples(track[0].size()));
    for (std::size_t i = 0; i < track[0].size(); ++i) {
        const auto output = reverb.process(track.front()[i] + track.back()[i]);
        for (std::size_t channel = 0; channel < track.size(); ++channel) echo[channel][i] = output[channel];
    }
    // Brings the echo to the energy of the dry sound before `wet` is applied, so -12 puts it 12 dB
    // below, whatever the room's decay.
    const float gain = gainOf(room.wet) * std::sqrt(energyOf(track) / energyOf(echo));
    for (std::size_t channel = 0; channel < track.size(); ++channel) {
        for (std::size_t i = 0; i < track[channel].size(); ++i) track[channel][i] += gain * echo[channel][i];
    }
}

void removeRumble(Track& track, float sampleRate) {
    constexpr float LowestFrequency = 28;
    for (Samples& channel : track) {
        Filter filter;
        filter.tune(LowestFrequency, Filter::FlatQ, sampleRate);
        for (float& sample : channel) sample = filter.process(sample).high;
    }
}

void wrapAround(Track& track, std::size_t frames) {
    for (Samples& channel : track) {
        // Lays the tail over the start, so that a loop runs on without a gap: with 1000 frames,
        // sample 2300 is added to sample 300.
        for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
        channel.resize(frames);
    }
}

void fadeOutAt(Track& track, std::size_t frames) {
    // The last eighth fades along an S-curve: of 8000 frames the final 1000, at half gain midway
    // and at zero on the last sample. Below 8 frames there is no fade.
    const std::size_t fade = frames / 8;
    for (Samples& channel : track) {
        channel.resize(frames);
        for (std::size_t i = 0; i < fade; ++i) {
            const float left = static_cast<float>(i) / static_cast<float>(fade);
            channel[frames - 1 - i] *= left * left * (3 - 2 * left);
        }
    }
}

}  // namespace hx::sound
