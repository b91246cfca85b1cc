/*
 * Turns a stream of tagged records into a `Document`, a table of objects by id, and writes such a
 * table back. `Reader` passes through the stream once, stores objects under their ids and leaves
 * references unresolved, as a target may come later; `Document::at` looks them up. `Writer` starts
 * at the root, writes classes where they occur and queues arrays until the root is done. Records
 * of one class share a layout: the first describes it, and later ones can name it by an id.
 */
#include "framework/walkthrough/Nrbf.h"

#include <bit>
#include <deque>
#include <map>

#include <fmt/format.h>

namespace hx::nrbf {
namespace {

enum class ArrayShape : std::uint8_t { Single = 0, Jagged = 1 };

constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

/// For the primitives that have one size.
std::size_t sizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        // Char and Decimal end up here too, having no fixed size; `readPrimitive` handles them
        // before it asks.
        default: throw FormatError(fmt::format("unknown primitive type {}", static_cast<int>(type)));
    }
}

// Good for a single `read`, which moves the document out.
class Reader {
public:
    explicit Reader(ByteSpan bytes) : in(bytes), valueBudget(bytes.size()) {}

    Document read() {
        if (in.read<RecordType>() != RecordType::StreamHeader) throw FormatError("the stream has no header");
        document.root.objectId = readId();
        // The second id of the header isn't needed, but has to be read to reach the version.
        readId();
        // The order of the two tests is the order in the stream, as `||` evaluates its left side
        // first.
        if (readId() != MAJOR_VERSION || readId() != MINOR_VERSION) throw FormatError("unknown stream version");

        // The returned values can be dropped here because `store` has already put the objects into
        // the document.
        for (RecordType type = nextRecord(); type != RecordType::MessageEnd; type = nextRecord()) readRecord(type, 0);
        // Without objects the root id would lead nowhere, so the root becomes the same value that
        // a Null record gives.
        if (document.objects.empty()) document.root = {};
        return std::move(document);
    }

private:
    std::int32_t readId() { return in.read<std::int32_t>(); }

    /// Library records may stand before any other, and mean nothing here.
    RecordType nextRecord() {
        RecordType type;
        while ((type = in.read<RecordType>()) == RecordType::Library) {
            readId();
            in.readString();
        }
        return type;
    }

    Value readRecord(RecordType type, int depth) {
        // Nested records call this function recursively through `readValues`, so the limit bounds
        // the use of the stack.
        if (depth > MAX_DEPTH) throw FormatError("records are nested too deeply");
        switch (type) {
            case RecordType::Null: return {};
            case RecordType::Reference: return {.objectId = readId()};
            case RecordType::TypedPrimitive: return readPrimitive(in.read<PrimitiveType>());
            case RecordType::String: {
                const std::int32_t id = readId();
                // The text is dropped, but an empty object takes its id, so that references to the
                // string still resolve.
                in.readString();
                return store(id, {});
            }
            case RecordType::ClassWithId:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes: return readClass(type, depth);
            case RecordType::Array:
            case RecordType::PrimitiveArray:
            case RecordType::ObjectArray:
            case RecordType::StringArray: return readArray(type, depth);
            default: throw FormatError(fmt::format("unexpected record type {}", static_cast<int>(type)));
        }
    }

    Value readPrimitive(PrimitiveType type) {
        Value value{.primitive = type};
        if (type == PrimitiveType::Decimal) {
            in.readString();
        } else if (type == PrimitiveType::Char) {
            // The leading one bits of the first byte give the length of the character. 0xE2 has
            // three, so two more bytes follow; an ASCII byte has none, and `max` turns the -1 into
            // 0. The character itself is not kept.
            const int utf8Length = std::countl_one(in.read<std::uint8_t>());
            in.take(std::max(utf8Length - 1, 0));
        } else {
            const ByteSpan bytes = in.take(sizeOf(type));
            // Fills the first bytes of `bits`, the same ones that `writeValue` takes back out.
            std::memcpy(&value.bits, bytes.data(), bytes.size());
        }
        return value;
    }

    Type readTypeDetail(BinaryType kind) {
        // The kind was cast from a raw byte and may hold a number outside the enumeration.
        if (kind > BinaryType::PrimitiveArray) throw FormatError("unknown member type");
        Type type{.kind = kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.primitive = in.read<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = in.readString();
        // The library id is read past, as in `readLayout`, to stay in step with the stream.
        if (kind == BinaryType::Class) readId();
        return type;
    }

    std::shared_ptr<const ClassLayout> readLayout(RecordType type) {
        if (type == RecordType::ClassWithId) {
            // The id is that of an earlier object of the same class, not of the class itself.
            const auto known = layouts.find(readId());
            if (known == layouts.end()) throw FormatError("a record refers to an unknown class");
            return known->second;
        }
        auto layout = std::make_shared<ClassLayout>();
        layout->name = in.readString();
        // A member takes at least two bytes: the length of its name and its kind.
        layout->memberNames.resize(in.readCount(2));
        for (std::string& name : layout->memberNames) name = in.readString();
        // The kinds stand together ahead of all details. `take` moves past the whole block first,
        // so `readTypeDetail` finds the detail of the first member right behind it.
        for (const std::uint8_t kind : in.take(layout->memberNames.size()))
            layout->memberTypes.push_back(readTypeDetail(static_cast<BinaryType>(kind)));
        if (type == RecordType::ClassWithMembersAndTypes) readId();
        return layout;
    }

    Value readClass(RecordType type, int depth) {
        const std::int32_t id = readId();
        // The right side runs first, so a record can't find its own id as a known class. The
        // layout is registered before the values are read, because records nested in them may
        // already refer to it. A record that borrowed its layout registers it too, and either id
        // can then be named.
        Object record{.layout = layouts[id] = readLayout(type)};
        const std::vector<Type>& types = record.layout->memberTypes;
        // The number of values read so far is the index of the next member. One call may add
        // several: with five members, a run of three nulls after the first leads straight to the
        // last.
        while (record.values.size() < types.size())
            readValues(types[record.values.size()], types.size(), record.values, depth);
        return store(id, std::move(record));
    }

    Value readArray(RecordType type, int depth) {
        const std::int32_t id = readId();
        if (type == RecordType::Array) {
            const auto shape = in.read<ArrayShape>();
            // The shape and the rank come before the length, and in this record type alone.
            if (shape > ArrayShape::Jagged || readId() != 1) throw FormatError("an array has several dimensions");
        }
        // A run of nulls is shorter than its count, but a recording's arrays hold none.
        const std::size_t count = in.readCount(1);
        Object array{.isArray = true};
        // Here the item type follows the length. A PrimitiveArray stores just the primitive type,
        // since its kind is implied.
        if (type == RecordType::Array) array.itemType = readTypeDetail(in.read<BinaryType>());
        if (type == RecordType::PrimitiveArray) array.itemType = readTypeDetail(BinaryType::Primitive);
        while (array.values.size() < count) readValues(array.itemType, count, array.values, depth);
        return store(id, std::move(array));
    }

    /// Appends one value, or a run of nulls that does not pass `count`.
    void readValues(const Type& type, std::size_t count, std::vector<Value>& values, int depth) {
        // Primitives stand bare, without a record type in front; the declared type alone tells how
        // many bytes to read.
        if (type.kind == BinaryType::Primitive) return append(values, readPrimitive(type.primitive), 1);

        const RecordType record = nextRecord();
        if (record != RecordType::ShortNullRun && record != RecordType::NullRun)
            return append(values, readRecord(record, depth + 1), 1);

        const std::size_t run = record == RecordType::NullRun ? in.read<std::uint32_t>() : in.read<std::uint8_t>();
        // The subtraction can't wrap, as both callers loop only while there are fewer values than
        // `count`.
        if (run > count - values.size()) throw FormatError("a run of nulls is too long");
        append(values, {}, run);
    }

    void append(std::vector<Value>& values, const Value& value, std::size_t copies) {
        // Any other value takes at least one byte of the stream, but a few bytes can announce a
        // run of billions of nulls. The budget is shared by the whole stream: 100 bytes give at
        // most 100 values.
        if (copies > valueBudget) throw FormatError("the stream holds more values than bytes");
        valueBudget -= copies;
        values.insert(values.end(), copies, value);
    }

    Value store(std::int32_t id, Object object) {
        // Objects get here once their values are complete, so nested ones are stored before the
        // one around them. A second object with the same id is refused, as references could not
        // tell the two apart.
        if (id == 0 || !document.objects.emplace(id, std::move(object)).second)
            throw FormatError(fmt::format("the object id {} is not free", id));
        return {.objectId = id};
    }

    ByteReader in;
    std::size_t valueBudget;
    Document document;
    std::map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts;
};

/// Records stand in place, as values do. Arrays may not: they are referred to, and follow at the top level.
class Writer {
public:
    // Objects added by `Document::add` have the ids 1 to n, which leaves n + 1 for the library.
    // The document is held by reference and must outlive the writer.
    explicit Writer(const Document& document)
        : document(document), libraryId(static_cast<std::int32_t>(document.objects.size()) + 1) {}

    Bytes write(const std::string& libraryName) {
        constexpr std::int32_t NO_HEADERS = -1;
        out.write(RecordType::StreamHeader);
        for (const std::int32_t field : {document.root.objectId, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION})
            out.write(field);
        out.write(RecordType::Library);
        out.write(libraryId);
        out.writeString(libraryName);

        writeValue(document.root);
        // Writing an array may queue further arrays at the back, so the loop runs until none are
        // left.
        for (; !pendingArrays.empty(); pendingArrays.pop_front()) writeArray(pendingArrays.front());
        out.write(RecordType::MessageEnd);
        return std::move(out.bytes);
    }

private:
    void writeValue(const Value& value) {
        if (value.primitive != PrimitiveType::None) {
            // No record type is written, so the value must have the primitive type that its layout
            // or array declares; a reader goes by that declaration.
            out.append({reinterpret_cast<const std::uint8_t*>(&value.bits), sizeOf(value.primitive)});
        } else if (value.isNull()) {
            out.write(RecordType::Null);
        } else if (document.at(value).isArray) {
            out.write(RecordType::Reference);
            out.write(value.objectId);
            pendingArrays.push_back(value);
        } else {
            writeClass(value);
        }
    }

    void writeClass(const Value& reference) {
        const Object& record = document.at(reference);
        // The first record with a layout describes it and lends its id. If objects 1 and 4 share
        // one, 4 writes its own id and then 1. The key is the address, so equal layouts held apart
        // are described separately.
        const auto [described, isNew] = layoutIds.emplace(record.layout.get(), reference.objectId);
        out.write(isNew ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithId);
        out.write(reference.objectId);
        if (isNew) {
            writeLayout(*record.layout);
        } else {
            out.write(described->second);
        }
        // Nested classes are written right here, by recursion through `writeValue`.
        for (const Value& member : record.values) writeValue(member);
    }

    void writeLayout(const ClassLayout& layout) {
        out.writeString(layout.name);
        out.writeCount(layout.memberNames.size());
        for (const std::string& name : layout.memberNames) out.writeString(name);
        // Two loops, because all kinds come before the first detail, as `readLayout` expects.
        for (const Type& type : layout.memberTypes) out.write(type.kind);
        for (const Type& type : layout.memberTypes) writeTypeDetail(type);
        out.write(libraryId);
    }

    void writeTypeDetail(const Type& type) {
        if (type.kind == BinaryType::Primitive) out.write(type.primitive);
        if (type.kind == BinaryType::Class) {
            out.writeString(type.className);
            out.write(libraryId);
        }
    }

    void writeArray(Value reference) {
        constexpr std::int32_t RANK = 1;
        const Object& array = document.at(reference);
        out.write(RecordType::Array);
        out.write(reference.objectId);
        out.write(ArrayShape::Single);
        out.write(RANK);
        out.writeCount(array.values.size());
        out.write(array.itemType.kind);
        writeTypeDetail(array.itemType);
        // An item that is itself an array leaves a reference here and joins the queue.
        for (const Value& item : array.values) writeValue(item);
    }

    const Document& document;
    const std::int32_t libraryId;
    ByteWriter out;
    std::deque<Value> pendingArrays;
    // The addresses stay valid because the document's objects own the layouts.
    std::map<const ClassLayout*, std::int32_t> layoutIds;
};

}  // namespace

Value Document::add(Object object) {
    // Counts on ids having been given out this way, 1, 2, 3 and so on, with no object removed.
    // Zero is never given out.
    const auto id = static_cast<std::int32_t>(objects.size()) + 1;
    objects.emplace(id, std::move(object));
    return {.objectId = id};
}

const Object& Document::at(const Value& reference) const {
    const auto found = objects.find(reference.objectId);
    // A null value ends here as well, so callers test for null first, as `writeValue` does.
    if (found == objects.end()) throw FormatError("a reference leads nowhere");
    return found->second;
}

Document read(ByteSpan bytes) {
    return Reader(bytes).read();
}

Bytes write(const Document& document, const std::string& libraryName) {
    return Writer(document).write(libraryName);
}

}  // namespace hx::nrbf
