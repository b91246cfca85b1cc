/*
 * Finds the WAV file behind a clip's name and reads it in two stages: the header once, on the
 * first call to format(), and the samples on demand. readSamples() returns them whole, while
 * AudioClipReader keeps the file open and copies out runs of frames. Both go through format()
 * first, and zero frames there means silence.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hx {
namespace {

std::filesystem::path pathOf(const AudioClip& clip) {
    return Assets::path(fmt::format("sounds/{}.wav", clip.name()));
}

AssetError unusable(const AudioClip& clip, const FormatError& error) {
    return AssetError(fmt::format("cannot read the sound {}: {}", pathOf(clip).string(), error.what()));
}

// Both throws here, and a FormatError from the header parser, leave as one AssetError that carries
// the path.
WaveFormat readFormat(const AudioClip& clip) {
    Bytes header(WaveFormat::HeaderSize);
    const PlainFile file(pathOf(clip), Assets::LARGEST);
    try {
        if (!file) throw FormatError(std::string(describe(*file.problem())));
        if (!file.readAt(0, header)) throw FormatError("it ends before its header does");
        ByteReader reader(header);
        return readWaveHeader(reader);
    } catch (const FormatError& error) {
        throw unusable(clip, error);
    }
}

}  // namespace

const AudioClip* AudioClip::named(std::string_view name) {
    // A map never moves its nodes, so the returned pointers stay valid as more clips are added.
    static std::map<std::string, AudioClip> clips;
    return &clips.try_emplace(std::string(name), std::string(name)).first->second;
}

const WaveFormat& AudioClip::format() const {
    if (format_) return *format_;
    try {
        format_ = readFormat(*this);
    } catch (const AssetError& error) {
        Log::error("{}; it stays silent", error.what());
        // Storing a default format keeps the failure, so later calls neither open the file nor log
        // again.
        format_ = WaveFormat{};
    }
    return *format_;
}

Bytes AudioClip::readSamples() const {
    if (format().frames == 0) return {};
    // A file that cannot be read becomes empty bytes and fails the length checks below, as a
    // truncated one does.
    Bytes content = readFile(pathOf(*this), Assets::LARGEST).value_or(Bytes{});
    try {
        ByteReader reader(content);
        reader.take(WaveFormat::HeaderSize);
        reader.take(format().dataSize());
        // Cut out in place, as the memory for a second copy of a long clip takes longer to get than the file to read.
        content.erase(content.begin(), content.begin() + WaveFormat::HeaderSize);
        // Drops whatever follows the samples in the file.
        content.resize(format().dataSize());
        return content;
    } catch (const FormatError& error) {
        Log::error("{}; it stays silent", unusable(*this, error).what());
        return {};
    }
}

AudioClipReader::AudioClipReader(const AudioClip& clip) : clip_(clip) {
    if (clip.format().frames == 0) return;
    file_.emplace(pathOf(clip), Assets::LARGEST);
    if (*file_ && file_->size() >= WaveFormat::HeaderSize + clip.format().dataSize()) return;
    Log::error("{}; it stays silent", unusable(clip, FormatError("it ends before its samples do")).what());
    file_.reset();
}

bool AudioClipReader::read(std::uint32_t firstFrame, std::span<std::int16_t> samples) {
    // In 16-bit stereo a frame is 4 bytes, so frame 1000 starts 4000 bytes after the header.
    const std::size_t frameSize = static_cast<std::size_t>(clip_.format().channels) * sizeof(std::int16_t);
    return file_ && file_->readAt(WaveFormat::HeaderSize + std::uintmax_t{firstFrame} * frameSize,
                                  std::span(reinterpret_cast<std::uint8_t*>(samples.data()), samples.size_bytes()));
}

}  // namespace hx
