#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"

/// The MS-NRBF binary format, as plain data: reading never builds a type that the stream names.
namespace hx::nrbf {

/// How deep records may lie inside each other. A recording needs four levels.
inline constexpr int MAX_DEPTH = 32;

// The numbers of these three are the format's.

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The declared type of a member or of an array's items.
struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className = {};
};

/// A member or an array item: a primitive, a reference to an object, or null.
struct Value {
    PrimitiveType primitive = PrimitiveType::None;
    std::uint64_t bits = 0;     ///< A primitive's bytes, lowest first.
    std::int32_t objectId = 0;  ///< No object has the id 0.

    bool isNull() const { return primitive == PrimitiveType::None && objectId == 0; }
};

struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<Type> memberTypes;
};

/// A class record, an array, or a string, whose text is dropped.
struct Object {
    std::shared_ptr<const ClassLayout> layout = {};  ///< Only for a class record.
    bool isArray = false;
    Type itemType = {};
    std::vector<Value> values = {};
};

struct Document {
    Value root;
    std::map<std::int32_t, Object> objects;

    /// Answers a reference to the object.
    Value add(Object object);
    /// Throws unless the value refers to an object.
    const Object& at(const Value& reference) const;
};

/// Throws `FormatError`. Time and memory are bounded by the number of bytes.
Document read(ByteSpan bytes);

/// For a tree of class records and arrays of them, whose types all belong to `libraryName`.
Bytes write(const Document& document, const std::string& libraryName);

}  // namespace hx::nrbf
