#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Audio.h"
#include "framework/PlayerSave.h"

namespace hx {

/// What came out of the loopback device.
struct Recording {
    /// Left and right interleaved.
    std::vector<float> samples;

    /// The power of one side, in decibels.
    float level(size_t side = 0) const {
        double energy = 1e-20;
        for (size_t i = side; i < samples.size(); i += 2) energy += samples[i] * samples[i];
        return static_cast<float>(10 * std::log10(energy * 2 / static_cast<double>(samples.size())));
    }
    float peak() const {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

/// The sound service in an empty scene.
struct AudioFixture : testing::Test {
    void SetUp() override {
        TearDown();
        PlayerSave::init();
        Audio::init();
        Engine::step();
    }
    void TearDown() override {
        Audio::forget();
        PlayerSave::forget();
        Engine::reset();
    }

    /// Lets game time pass, recording it if a device is open.
    Recording run(float seconds) {
        Recording recording;
        for (long steps = std::lround(seconds * Time::stepsPerSecond); steps > 0; --steps) {
            Engine::step();
            Audio::update({}, listenerRotation);
            if (!device) continue;
            device->update();
            const std::vector<float> mix = device->render(AudioDevice::LoopbackRate / Time::stepsPerSecond);
            recording.samples.insert(recording.samples.end(), mix.begin(), mix.end());
        }
        return recording;
    }

    static LoadedAudioClip entry(std::string_view name) { return {.clip = AudioClip::named(name)}; }

    Quat listenerRotation;
    std::unique_ptr<AudioDevice> device;
    LogCapture log;
};

}  // namespace hx
