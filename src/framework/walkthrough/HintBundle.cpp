/*
 * Packs named blocks of bytes into one bundle and unpacks them again, and builds the names by
 * which a level's bundle and assets are found.
 */
#include "framework/walkthrough/HintBundle.h"

#include <fmt/format.h>

namespace hx {
namespace {

constexpr std::string_view MAGIC_AND_VERSION = "HXB\1";
// An empty name still takes one length byte, and an empty content four.
constexpr std::size_t SMALLEST_ASSET = 5;

}  // namespace

std::string HintBundle::pathFor(int levelId) {
    return fmt::format("Walkthroughs/Level{}hints.bundle", levelId);
}

std::string HintBundle::assetNameFor(int levelId, std::string_view quest) {
    return fmt::format("Level{}_{}_Compressed.bytes", levelId, quest);
}

HintBundle HintBundle::read(ByteSpan bytes) {
    ByteReader reader(bytes);
    if (asText(reader.take(MAGIC_AND_VERSION.size())) != MAGIC_AND_VERSION) throw FormatError("not a hint bundle");
    HintBundle bundle;
    for (std::size_t left = reader.readCount(SMALLEST_ASSET); left > 0; --left) {
        // Needs its own statement: an assignment evaluates its right side first and would read the
        // content before the name. A repeated name replaces the earlier content.
        const std::string name = reader.readString();
        bundle.assets[name] = reader.readVector<std::uint8_t>();
    }
    return bundle;
}

Bytes HintBundle::write() const {
    ByteWriter writer;
    writer.append(asBytes(MAGIC_AND_VERSION));
    writer.writeCount(assets.size());
    for (const auto& [name, content] : assets) {
        writer.writeString(name);
        writer.writeVector(content);
    }
    return std::move(writer.bytes);
}

}  // namespace hx
