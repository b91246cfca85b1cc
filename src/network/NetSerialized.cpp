/*
 * Turns records into bytes and back, with one list of fields for both directions. `wireOrder`
 * hands each field to a `FieldWriter` or a `FieldReader`, and `Serialized` puts the presence byte
 * and the version around them. Arrays of records call back into `Serialized` for each entry, so a
 * batch nests whole packages. The file overloads only move the same bytes to and from disk.
 */
#include "network/NetSerialized.h"

#include <cstdio>
#include <memory>

#include "engine/core/Files.h"

namespace hx {
namespace {

constexpr std::uint8_t PRESENT = 1;
constexpr std::int32_t VERSION = 0;

// The fields of each record in the order of the wire, for the writer (const) and the reader alike.
template <class R, class Visit>
void wireOrder(R& record, Visit&& visit) {
    using Record = std::remove_const_t<R>;
    if constexpr (std::is_same_v<Record, NetInt>) {
        visit(record.type), visit(record.number);
    } else if constexpr (std::is_same_v<Record, NetVector3>) {
        visit(record.type), visit(record.x), visit(record.y), visit(record.z);
    } else if constexpr (std::is_same_v<Record, NetStandHeight>) {
        visit(record.height), visit(record.timestamp);
    } else if constexpr (std::is_same_v<Record, Handshake>) {
        // The number comes first, though it is declared second.
        visit(record.number), visit(record.menuOpenedTimestamp);
    } else if constexpr (std::is_same_v<Record, NetElement>) {
        visit(record.id), visit(record.current), visit(record.visible), visit(record.usable);
    } else if constexpr (std::is_same_v<Record, NetPackage>) {
        visit(record.type), visit(record.data);
    } else {
        // A record type without a branch of its own stops the build here instead of being taken
        // for a batch.
        static_assert(std::is_same_v<Record, NetPackageBatch>);
        visit(record.packages);
    }
}

// Optional fields pick the overloads below, which are more specialised than the plain template;
// everything else goes through the template as a bare value.
struct FieldWriter {
    ByteWriter& writer;

    template <class T>
    void operator()(const T& field) const {
        if constexpr (std::is_enum_v<T>) {
            writer.write(static_cast<std::underlying_type_t<T>>(field));
        } else {
            writer.write(field);
        }
    }
    void operator()(const std::optional<Bytes>& field) const {
        // Absent and empty stay distinct: absent data is the single byte 0, while empty data is
        // the byte 1 and a count of 0.
        writer.write(static_cast<std::uint8_t>(field ? PRESENT : 0));
        if (!field) return;
        writer.writeCount(field->size());
        writer.append(*field);
    }
    template <class Record>
    void operator()(const std::optional<std::vector<std::optional<Record>>>& field) const {
        writer.write(static_cast<std::uint8_t>(field ? PRESENT : 0));
        if (!field) return;
        writer.writeCount(field->size());
        for (const std::optional<Record>& entry : *field) Serialized<Record>::write(entry, writer);
    }
};

struct FieldReader {
    ByteReader& reader;

    template <class T>
    void operator()(T& field) const {
        if constexpr (std::is_enum_v<T>) {
            // Any number is accepted, even one that no enumerator names, so whoever handles a
            // package must expect unknown types.
            field = static_cast<T>(reader.read<std::underlying_type_t<T>>());
        } else {
            field = reader.read<T>();
        }
    }
    void operator()(std::optional<Bytes>& field) const {
        if (reader.read<std::uint8_t>() != PRESENT) return field.reset();
        const ByteSpan bytes = reader.take(reader.readCount(1));
        // The bytes are copied out of the span, so the record does not depend on the buffer it was
        // read from.
        field.emplace(bytes.begin(), bytes.end());
    }
    // Each entry is at least its presence byte, so the count cannot ask for more entries than bytes are left.
    template <class Record>
    void operator()(std::optional<std::vector<std::optional<Record>>>& field) const {
        if (reader.read<std::uint8_t>() != PRESENT) return field.reset();
        // The vector gets its full length first, with absent entries, and the loop then fills them
        // in order. A FormatError midway leaves through `read`, and the half-read record is lost
        // with it.
        field.emplace(reader.readCount(1));
        for (std::optional<Record>& entry : *field) entry = Serialized<Record>::read(reader);
    }
};

// `unique_ptr` does not call its deleter on null, so a failed `fopen` never reaches `fclose`.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

template <class Record>
void Serialized<Record>::write(const std::optional<Record>& record, ByteWriter& writer) {
    writer.write(static_cast<std::uint8_t>(record ? PRESENT : 0));
    if (!record) return;
    writer.write(VERSION);
    // As an example, a `NetInt` of type 2 and number 7 takes 13 bytes: 1 for presence, then the
    // int32 values 0, 2 and 7.
    wireOrder(*record, FieldWriter{writer});
}

template <class Record>
Bytes Serialized<Record>::write(const std::optional<Record>& record) {
    ByteWriter writer;
    write(record, writer);
    // A member is not moved on return by itself; without the move the whole buffer would be
    // copied.
    return std::move(writer.bytes);
}

template <class Record>
bool Serialized<Record>::write(const std::optional<Record>& record, const std::filesystem::path& file) {
    const Bytes bytes = write(record);
    // "r+" keeps what lies beyond the record; "w" makes the file when there is none.
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "r+b"));
    if (!out) out.reset(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
    // The flush brings out errors that buffering would hide until the file closes, where the
    // result is ignored. It stands first so that it runs even after a short write.
    return std::fflush(out.get()) == 0 && written;
}

template <class Record>
std::optional<Record> Serialized<Record>::read(ByteReader& reader) {
    if (reader.read<std::uint8_t>() != PRESENT) return std::nullopt;
    (void)reader.read<std::int32_t>();
    Record record;
    wireOrder(record, FieldReader{reader});
    return record;
}

template <class Record>
std::optional<Record> Serialized<Record>::read(ByteSpan bytes) {
    ByteReader reader(bytes);
    return read(reader);
}

template <class Record>
std::optional<Record> Serialized<Record>::read(const std::filesystem::path& file) {
    // Far more than any record.
    constexpr std::uintmax_t largestFile = 1 << 20;
    const std::optional<Bytes> bytes = readFile(file, largestFile);
    // A caller cannot tell this from a file that holds an absent record, since both give an empty
    // optional.
    if (!bytes) return std::nullopt;
    return read(ByteSpan(*bytes));
}

// The members are defined in this source, so each record needs its line here to match the `extern
// template` in the header. A new record also needs a `wireOrder` branch and its
// `TarnSerialization` mark.
template struct Serialized<NetPackageBatch>;
template struct Serialized<NetPackage>;
template struct Serialized<Handshake>;
template struct Serialized<NetInt>;
template struct Serialized<NetVector3>;
template struct Serialized<NetElement>;
template struct Serialized<NetStandHeight>;

}  // namespace hx
