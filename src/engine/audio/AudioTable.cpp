#include "engine/audio/AudioTable.h"

#include <fmt/core.h>

#include "engine/core/Files.h"

namespace hx {

Data readAudioTable(std::string_view name) {
    const std::string asset = fmt::format("audio/{}.table", name);
    const Bytes content = Assets::read(asset);
    try {
        ByteReader reader(content);
        return Data::readFrom(reader);
    } catch (const FormatError& error) {
        throw AssetError(fmt::format("the asset {} is damaged: {}", asset, error.what()));
    }
}

}  // namespace hx
