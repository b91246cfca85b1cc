#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

static_assert(std::endian::native == std::endian::little, "all of the game's formats are little-endian");

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// Nothing but its bytes. GLM's vectors are, though their constructors keep them from being trivially copyable.
template <class T>
constexpr bool isPlain = std::is_standard_layout_v<T>&& std::is_trivially_destructible_v<T>;

/// Bytes that are cut short or make no sense.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The one way to read bytes: little-endian, and throwing FormatError rather than passing the end.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    template <class T>
    T read() {
        static_assert(isPlain<T>);
        if constexpr (std::is_same_v<T, bool>) {
            return read<uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(static_cast<void*>(&value), take(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }
    /// A 32-bit count, then that many values.
    template <class T>
    std::vector<T> readVector() {
        static_assert(isPlain<T>);
        std::vector<T> values(readCount(sizeof(T)));
        if (!values.empty())
            std::memcpy(static_cast<void*>(values.data()), take(values.size() * sizeof(T)).data(),
                        values.size() * sizeof(T));
        return values;
    }
    /// A signed 32-bit count of items, each at least `itemSize` bytes long, that fit in what remains.
    size_t readCount(size_t itemSize);
    /// A number in groups of seven bits, lowest first.
    uint32_t readVarint();
    /// A length as by readVarint, then that many bytes.
    std::string readString();
    ByteSpan take(size_t count);

    size_t position() const { return position_; }
    size_t remaining() const { return bytes_.size() - position_; }

private:
    ByteSpan bytes_;
    size_t position_ = 0;
};

/// Writes what ByteReader reads.
class ByteWriter {
public:
    template <class T>
    void write(const T& value) {
        static_assert(isPlain<T>);
        append({reinterpret_cast<const uint8_t*>(&value), sizeof(T)});
    }
    template <class T>
    void writeVector(const std::vector<T>& values) {
        static_assert(isPlain<T>);
        writeCount(values.size());
        append({reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(T)});
    }
    void writeCount(size_t count) { write(static_cast<int32_t>(count)); }
    void writeVarint(uint32_t value);
    void writeString(std::string_view text);
    void append(ByteSpan more);

    Bytes bytes;
};

inline ByteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace hx
