/*
 * Reads and writes the fixed 44-byte header of 16-bit PCM WAV files. `headerFor` derives a whole
 * header from rate, channels and data size, and serves both directions: `writeWave` stores its
 * result, and `readWaveHeader` compares against it.
 */
#include "engine/audio/WaveFile.h"

namespace hx {
namespace {

// Copied to and from the file as raw bytes, so the order and width of the fields are the file
// format itself.
struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffSize;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t frameSize;
    std::uint16_t bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize;

    bool operator==(const Header&) const = default;
};
static_assert(sizeof(Header) == WaveFormat::HeaderSize);

Header headerFor(std::uint32_t sampleRate, std::uint16_t channels, std::uint32_t dataSize) {
    // The RIFF size leaves out the tag and the size field before it: 44 - 8 = 36, so 100 bytes of
    // samples give 136.
    constexpr std::uint32_t CountedHeaderBytes = sizeof(Header) - offsetof(Header, wave);
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    return {.riffSize = CountedHeaderBytes + dataSize,
            .channels = channels,
            .sampleRate = sampleRate,
            .bytesPerSecond = sampleRate * frameSize,
            .frameSize = frameSize,
            .dataSize = dataSize};
}

}  // namespace

WaveFormat readWaveHeader(ByteReader& reader) {
    constexpr std::uint32_t HighestRate = 192000;
    const auto header = reader.read<Header>();
    // Rebuilding the header from its three free fields checks all the others at once, the tags and
    // derived sizes included.
    if (header != headerFor(header.sampleRate, header.channels, header.dataSize) || header.sampleRate == 0 ||
        header.sampleRate > HighestRate || header.channels == 0 || header.channels > 2) {
        throw FormatError("not a 16-bit mono or stereo WAV file");
    }
    // One or two channels make a frame of 2 or 4 bytes, so the divisor is not zero here. An
    // incomplete last frame is not counted.
    return {static_cast<int>(header.sampleRate), header.channels, header.dataSize / header.frameSize};
}

Bytes writeWave(int sampleRate, int channels, std::span<const std::int16_t> interleaved) {
    ByteWriter writer;
    writer.write(headerFor(sampleRate, channels, interleaved.size_bytes()));
    writer.append({reinterpret_cast<const std::uint8_t*>(interleaved.data()), interleaved.size_bytes()});
    return std::move(writer.bytes);
}

}  // namespace hx
