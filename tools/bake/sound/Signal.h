#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace hx::sound {

using Samples = std::vector<float>;
/// One or two channels of equal length.
using Track = std::vector<Samples>;

inline constexpr float Pi = std::numbers::pi_v<float>;

inline float gainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline float ratioOf(float semitones) {
    return std::exp2(semitones / 12);
}

/// The factor per sample that dies away by 60 dB over that many samples.
inline float decayFactor(float samples) {
    return gainOf(-60 / samples);
}

/// Random numbers that are the same in every build.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine_.seed(sequence);
    }

    /// From 0 to 1.
    float unit() { return static_cast<float>(engine_()) / static_cast<float>(std::minstd_rand::max()); }
    /// From -1 to 1.
    float either() { return 2 * unit() - 1; }

private:
    std::minstd_rand engine_;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };
    static constexpr float FlatQ = 0.707f;

    void tune(float frequency, float q, float sampleRate) {
        slope_ = std::tan(Pi * std::clamp(frequency / sampleRate, 1e-4f, 0.47f));
        damping_ = 1 / q;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    /// The band output has a gain of 1 at its centre.
    Output process(float input) {
        const float high = (input - (slope_ + damping_) * band_ - low_) * scale_;
        const float band = slope_ * high + band_;
        const float low = slope_ * band + low_;
        band_ = flushed(band + slope_ * high);
        low_ = flushed(low + slope_ * band);
        return {low, band * damping_, high};
    }

private:
    /// Arithmetic on denormal numbers is a hundred times slower.
    static float flushed(float value) { return std::abs(value) < 1e-15f ? 0 : value; }

    float slope_ = 0, damping_ = 1, scale_ = 1, band_ = 0, low_ = 0;
};

}  // namespace hx::sound
