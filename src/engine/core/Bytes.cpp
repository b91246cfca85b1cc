/*
 * Implements the bounds-checked reader and its matching writer. The reader's calls go through
 * `take`, which alone moves the position, so a read past the end throws before it touches memory.
 */
#include "engine/core/Bytes.h"

#include <fmt/core.h>

namespace hx {

ByteSpan ByteReader::take(size_t count) {
    if (count > remaining()) throw FormatError(fmt::format("the data ends early, at byte {}", bytes_.size()));
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

size_t ByteReader::readCount(size_t itemSize) {
    const auto count = read<int32_t>();
    // Dividing avoids the overflow that multiplying could bring: with 20 bytes left and items of
    // 8, at most 2 are accepted. This comes before a caller allocates anything.
    if (count < 0 || static_cast<size_t>(count) > remaining() / std::max<size_t>(itemSize, 1)) {
        throw FormatError(fmt::format("a count of {} does not fit the {} bytes that remain", count, remaining()));
    }
    return static_cast<size_t>(count);
}

uint32_t ByteReader::readVarint() {
    uint32_t value = 0;
    // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 32; shift += 7) {
        const auto group = read<uint8_t>();
        value |= (group & 0x7fu) << shift;
        if (group < 0x80) return value;
    }
    throw FormatError("a length is longer than five bytes");
}

std::string ByteReader::readString() {
    return std::string(asText(take(readVarint())));
}

void ByteWriter::writeVarint(uint32_t value) {
    // The high bit marks that more groups follow.
    for (; value >= 0x80; value >>= 7) bytes.push_back(static_cast<uint8_t>(value | 0x80));
    bytes.push_back(static_cast<uint8_t>(value));
}

void ByteWriter::writeString(std::string_view text) {
    writeVarint(static_cast<uint32_t>(text.size()));
    append(asBytes(text));
}

void ByteWriter::append(ByteSpan more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

}  // namespace hx
