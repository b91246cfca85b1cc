#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/WaveFile.h"

namespace hx {

/// A baked sound. Its length comes from its header; only a sound device ever reads the samples. One whose file is
/// missing or damaged is silent and of no length, and says so once in the log, with its path.
class AudioClip {
public:
    /// The clip that the recipe of that name makes, kept for the whole process. Opens no file.
    static const AudioClip* named(std::string_view name);

    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const WaveFormat& format() const;
    /// In seconds.
    float length() const { return static_cast<float>(format().frames) / static_cast<float>(format().sampleRate); }
    /// 16-bit samples with the channels interleaved.
    Bytes readSamples() const;

private:
    std::string name_;
    mutable std::optional<WaveFormat> format_;
};

}  // namespace hx
