/*
 * Loads an audio table from the assets as a Data value, and logs the tables that cannot be used.
 */
#include "engine/audio/AudioTable.h"

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hx {

namespace {

std::string assetOf(std::string_view name) {
    return fmt::format("audio/{}.table", name);
}

}  // namespace

void reportBrokenAudioTable(std::string_view name, const std::exception& error) {
    Log::error("The sounds of {} stay silent: {}", Assets::path(assetOf(name)).string(), error.what());
}

Data readAudioTable(std::string_view name) {
    const std::string asset = assetOf(name);
    const Bytes content = Assets::read(asset);
    try {
        ByteReader reader(content);
        return Data::readFrom(reader);
    } catch (const FormatError& error) {
        // The reader's error knows only about bytes, so the asset's name is added here, where it
        // is still at hand.
        throw AssetError(fmt::format("the asset {} is damaged: {}", asset, error.what()));
    }
}

}  // namespace hx
