#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/WaveFile.h"
#include "engine/core/Files.h"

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

/// Reads a clip a piece at a time, so that a long one is never held whole.
class AudioClipReader {
public:
    /// One whose file ends before its samples do reads nothing, and says so in the log, with its path.
    explicit AudioClipReader(const AudioClip& clip);

    const AudioClip& clip() const { return clip_; }
    /// Fills `samples`, channels interleaved, from that frame on; the clip must hold them all. False once the file
    /// could not be read.
    bool read(std::uint32_t firstFrame, std::span<std::int16_t> samples);

private:
    const AudioClip& clip_;
    /// Nothing while the clip cannot be read.
    std::optional<PlainFile> file_;
};

}  // namespace hx
