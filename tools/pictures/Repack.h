#pragma once

#include <filesystem>

namespace hx::pictures {

/// Writes a PNG of 8 bits a channel again in the fewest channels that hold its texels: without colour where every texel
/// is grey, and without alpha where every one is opaque. The device keeps a grey picture in as few channels, and a
/// reader that asks for RGBA gets the same pixels as before. `uncompressed` writes it with no compression, which makes
/// it several times as quick to read. Throws when the file cannot be read or written.
void repack(const std::filesystem::path& file, bool uncompressed);

}  // namespace hx::pictures
