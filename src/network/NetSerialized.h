#pragma once

#include <filesystem>
#include <optional>
#include <type_traits>

#include "network/NetRecords.h"

namespace hx {

/// The byte form of a record: a presence byte (1, or 0 for an absent record and nothing after it), an int32 version
/// (written 0, read and ignored), then the fields in wire order, little-endian. A byte array or an array of records is
/// a presence byte, an int32 count and the entries; each entry of records is a whole record with its own presence byte.
///
/// Reading throws FormatError when the bytes end inside a record or a count is negative or larger than the bytes left;
/// a presence byte other than 1 reads as absent and consumes nothing more. Bytes after a record are left alone.
template <class Record>
struct Serialized {
    static_assert(TarnSerialization<Record>);

    static void write(const std::optional<Record>& record, ByteWriter& writer);
    static Bytes write(const std::optional<Record>& record);
    /// Writes from the start of the file, making it when missing; a longer file keeps its tail. False when it fails.
    static bool write(const std::optional<Record>& record, const std::filesystem::path& file);

    static std::optional<Record> read(ByteReader& reader);
    static std::optional<Record> read(ByteSpan bytes);
    /// Absent when there is no file there. Throws FormatError as the others do.
    static std::optional<Record> read(const std::filesystem::path& file);
};

using SerializedNetPackageBatch = Serialized<NetPackageBatch>;
using SerializedNetPackage = Serialized<NetPackage>;
using SerializedHandshake = Serialized<Handshake>;
using SerializedNetInt = Serialized<NetInt>;
using SerializedNetVector3 = Serialized<NetVector3>;
using SerializedNetElement = Serialized<NetElement>;
using SerializedNetStandHeight = Serialized<NetStandHeight>;

extern template struct Serialized<NetPackageBatch>;
extern template struct Serialized<NetPackage>;
extern template struct Serialized<Handshake>;
extern template struct Serialized<NetInt>;
extern template struct Serialized<NetVector3>;
extern template struct Serialized<NetElement>;
extern template struct Serialized<NetStandHeight>;

}  // namespace hx
