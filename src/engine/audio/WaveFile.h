#pragma once

#include "engine/core/Bytes.h"

namespace hx {

/// The shape of a clip. Clips are WAV files of 16-bit samples with the plain header, so that any tool can open them.
struct WaveFormat {
    static constexpr std::size_t HeaderSize = 44;

    int sampleRate = 1;
    int channels = 1;
    std::uint32_t frames = 0;

    std::size_t dataSize() const { return std::size_t{frames} * channels * sizeof(std::int16_t); }
};

/// Leaves the reader at the first sample. Throws FormatError for anything that writeWave would not write.
WaveFormat readWaveHeader(ByteReader& reader);
Bytes writeWave(int sampleRate, int channels, std::span<const std::int16_t> interleaved);

}  // namespace hx
