#include "engine/audio/AudioClip.h"

#include <fstream>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hx {
namespace {

std::filesystem::path pathOf(const AudioClip& clip) {
    return Assets::path(fmt::format("sounds/{}.wav", clip.name()));
}

WaveFormat readFormat(const AudioClip& clip) {
    Bytes header(WaveFormat::HeaderSize);
    std::ifstream file(pathOf(clip), std::ios::binary);
    try {
        if (!file.read(reinterpret_cast<char*>(header.data()), std::ssize(header))) throw FormatError("cannot read it");
        ByteReader reader(header);
        return readWaveHeader(reader);
    } catch (const FormatError& error) {
        Log::error("The sound {} is unusable: {}", pathOf(clip).string(), error.what());
        return {};
    }
}

}  // namespace

const AudioClip* AudioClip::named(std::string_view name) {
    static std::map<std::string, AudioClip> clips;
    return &clips.try_emplace(std::string(name), std::string(name)).first->second;
}

const WaveFormat& AudioClip::format() const {
    if (!format_) format_ = readFormat(*this);
    return *format_;
}

Bytes AudioClip::readSamples() const {
    if (format().frames == 0) return {};
    const Bytes content = readFile(pathOf(*this)).value_or(Bytes{});
    try {
        ByteReader reader(content);
        reader.take(WaveFormat::HeaderSize);
        const ByteSpan samples = reader.take(format().dataSize());
        return {samples.begin(), samples.end()};
    } catch (const FormatError& error) {
        Log::error("The sound {} is unusable: {}", pathOf(*this).string(), error.what());
        return {};
    }
}

}  // namespace hx
