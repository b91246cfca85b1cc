#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

/// A baked sound. Its length is known from its header; only a sound device ever reads the samples.
struct AudioClip {
    std::string name;
    int sampleRate = 0;
    int channels = 0;
    std::uint32_t frames = 0;

    /// The clip made by the recipe of that name, kept for the whole process; null, with an error, if there is none.
    static const AudioClip* find(std::string_view name);

    /// In seconds.
    float length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    /// Channels interleaved; empty if the file has become unreadable.
    std::vector<std::int16_t> readSamples() const;
};

}  // namespace hx
