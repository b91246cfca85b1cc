/*
 * Converts a recording to MS-NRBF bytes and back, with an nrbf::Document as the form in between.
 * The members overloads list the fields of each record once; Packer and Unpacker walk the same
 * lists with callbacks of their own, which keeps both directions in step. Vectors and quaternions
 * take their fields from the surrogates instead. Both classes recurse through three overloads:
 * primitive, std::vector and record.
 */
#include "framework/walkthrough/RecordingStream.h"

#include <algorithm>
#include <bit>
#include <map>
#include <type_traits>

#include "framework/CheckedNumber.h"
#include "framework/walkthrough/Nrbf.h"
#include "framework/walkthrough/Surrogates.h"

namespace hx {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::Value;

// Written as the library that the record types belong to. Unpacker does not look at it.
constexpr const char* LIBRARY_NAME = "Hexcrate";

// Each record's members in stream order, for reading and writing alike. They answer the record's name.

const char* members(Vector3Compressed& key, auto& member) {
    // The names are part of the stream: after a renaming, find refuses streams that carry the
    // former name. The order matters only for writing, since reading goes by name.
    member("data", key.data);
    member("timestamp", key.timestamp);
    return "WalkthroughSystem+Vector3Compressed";
}

const char* members(QuaternionCompressed& key, auto& member) {
    member("data", key.data);
    member("timestamp", key.timestamp);
    return "WalkthroughSystem+QuaternionCompressed";
}

const char* members(MetaCompressed& key, auto& member) {
    member("animateMaterialTo", key.animateMaterialTo);
    member("current", key.current);
    member("visible", key.visible);
    member("timestamp", key.timestamp);
    member("animateDissolve", key.animateDissolve);
    return "WalkthroughSystem+MetaCompressed";
}

const char* members(ObjectDataCompressed& object, auto& member) {
    member("position", object.position);
    member("rotation", object.rotation);
    member("scale", object.scale);
    member("meta", object.meta);
    return "WalkthroughSystem+ObjectDataCompressed";
}

const char* members(CameraDataCompressed& key, auto& member) {
    member("position", key.position);
    member("rotation", key.rotation);
    member("timestamp", key.timestamp);
    return "WalkthroughSystem+CameraDataCompressed";
}

const char* members(ItemData& key, auto& member) {
    member("items", key.items);
    member("selected", key.selected);
    member("timestamp", key.timestamp);
    return "WalkthroughSystem+ItemData";
}

const char* members(FingerData& key, auto& member) {
    member("position", key.position);
    member("state", key.state);
    member("timestamp", key.timestamp);
    return "WalkthroughSystem+FingerData";
}

const char* members(SpellData& key, auto& member) {
    member("spellScreenActive", key.spellScreenActive);
    member("spellCastStart", key.spellCastStart);
    member("timestamp", key.timestamp);
    return "WalkthroughSystem+SpellData";
}

// Each name listed is required when reading: a root without spell, for example, is refused, while
// a member not listed here is ignored.
const char* members(RecordingCompressed& recording, auto& member) {
    member("data", recording.data);
    member("camera", recording.camera);
    member("inventory", recording.inventory);
    member("finger", recording.finger);
    member("duration", recording.duration);
    member("fieldOfView", recording.fieldOfView);
    member("spell", recording.spell);
    return "WalkthroughSystem+RecordingCompressed";
}

// Holds for the types that a surrogateFor overload accepts. These have no members overload, so the
// record branches must choose between the two at compile time.
template <class T>
concept HasSurrogate = requires(const T& value) {
    SurrogateSelector{}.surrogateFor(value);
};

// None marks a type that is no primitive here. A new field of a type not listed, such as a 32-bit
// integer, would be taken for a record, so it needs a line of its own.
template <class T>
constexpr PrimitiveType primitiveTypeOf() {
    if (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    if (std::is_same_v<T, std::uint8_t>) return PrimitiveType::Byte;
    if (std::is_same_v<T, std::int16_t>) return PrimitiveType::Int16;
    if (std::is_same_v<T, std::uint16_t>) return PrimitiveType::UInt16;
    if (std::is_same_v<T, std::uint64_t>) return PrimitiveType::UInt64;
    if (std::is_same_v<T, float>) return PrimitiveType::Single;
    return PrimitiveType::None;
}

// Being constrained, the primitive overloads of pack and unpack are preferred to the plain record
// templates, which would match the same arguments.
template <class T>
concept Primitive = primitiveTypeOf<T>()
!= PrimitiveType::None;

/// Fills a recording from a document. It follows the recording's own shape, so a cycle of references cannot trap it.
class Unpacker {
public:
    Unpacker(const nrbf::Document& document, std::size_t streamSize) : document(document), budget(streamSize) {}

    template <Primitive T>
    void unpack(const Value& value, T& target) {
        // The match is exact: an Int32 in place of an Int16 is refused, and so are a null and a
        // reference, whose primitive is None.
        if (value.primitive != primitiveTypeOf<T>()) throw FormatError("a member has the wrong type");
        if constexpr (std::is_same_v<T, float>) {
            // The low 32 bits are the float's own pattern, so 0x3F800000 gives 1.0. They are not
            // converted as an integer.
            target = checkedNumber(std::bit_cast<float>(static_cast<std::uint32_t>(value.bits)));
        } else {
            // The cast keeps the low bytes of an integer: 0xFF80 read as an Int16 gives -128.
            target = static_cast<T>(value.bits);
        }
    }

    template <class T>
    void unpack(const Value& value, std::vector<T>& target) {
        // A null array leaves the vector as it was, which is empty in a fresh recording. A null
        // record, by contrast, throws in at().
        if (value.isNull()) return;
        const nrbf::Object& array = document.at(value);
        if (!array.isArray) throw FormatError("a member is no array");
        // Charged before the resize, so that a count over the budget is refused before memory is
        // taken for it.
        spend(array.values.size());
        target.resize(array.values.size());
        for (std::size_t i = 0; i < target.size(); ++i) unpack(array.values[i], target[i]);
    }

    template <class T>
    void unpack(const Value& value, T& target) {
        const nrbf::Object& record = document.at(value);
        // Arrays and strings are objects too, but have no layout.
        if (!record.layout) throw FormatError("a member is no record");
        spend(record.values.size());
        // The field's type picks the next overload, so the recursion goes only as deep as the
        // recording's types nest, whatever the references in the document do.
        auto member = [&](const char* name, auto& field) { unpack(find(record, name), field); };
        if constexpr (HasSurrogate<T>) {
            surrogateForVectorsQuaternions().surrogateFor(target).setObjectData(target, member);
        } else {
            members(target, member);
        }
    }

private:
    static const Value& find(const nrbf::Object& record, const char* name) {
        const auto& names = record.layout->memberNames;
        // Names and values run in parallel, so the position of a name is also that of its value.
        // If a name occurs twice, the first one counts.
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) throw FormatError(std::string("a record lacks the member ") + name);
        return record.values[found - names.begin()];
    }

    /// Many references to one long array must not multiply a small stream into a huge recording.
    void spend(std::size_t count) {
        // Comparing before subtracting keeps the unsigned budget from wrapping. For a stream of
        // 1000 bytes, three charges of 400 leave 600, then 200, and the third throws.
        if (count > budget) throw FormatError("the recording is larger than its stream");
        budget -= count;
    }

    const nrbf::Document& document;
    // How many more array items and record members may be unpacked; it starts at one for each byte
    // of the stream.
    std::size_t budget;
};

// Builds the document from the bottom up: items and members are added before the array or record
// that refers to them. The caller has to store the outermost value as the document's root.
class Packer {
public:
    // A record needs the declared type for its layout; an array takes only the value, as its item
    // type is known beforehand.
    struct Packed {
        Value value;
        nrbf::Type type;
    };

    nrbf::Document document;

    template <Primitive T>
    Packed pack(T source) {
        constexpr PrimitiveType type = primitiveTypeOf<T>();
        Value value{.primitive = type};
        if constexpr (std::is_same_v<T, float>) {
            value.bits = std::bit_cast<std::uint32_t>(source);
        } else {
            // A negative number is sign-extended, -128 becoming 0xFFFFFFFFFFFFFF80; the cast in
            // unpack drops the upper bytes again.
            value.bits = static_cast<std::uint64_t>(source);
        }
        return {value, {.kind = BinaryType::Primitive, .primitive = type}};
    }

    template <class T>
    Packed pack(std::vector<T> source) {
        // An empty vector must still name its item type, so the name comes from a blank item, with
        // a callback that does nothing.
        T blank;
        auto ignore = [](const char*, auto&) {};
        const std::string itemName = members(blank, ignore);
        nrbf::Object array{.isArray = true, .itemType = {.kind = BinaryType::Class, .className = itemName}};
        for (T& item : source) array.values.push_back(pack(std::move(item)).value);
        return {document.add(std::move(array)), {.kind = BinaryType::Class, .className = itemName + "[]"}};
    }

    template <class T>
    Packed pack(T source) {
        nrbf::Object record;
        nrbf::ClassLayout layout;
        auto member = [&](const char* name, auto& field) {
            // The source is this call's own copy, so moving its fields out leaves the caller's
            // recording untouched.
            Packed packed = pack(std::move(field));
            record.values.push_back(packed.value);
            layout.memberNames.push_back(name);
            layout.memberTypes.push_back(std::move(packed.type));
        };
        if constexpr (HasSurrogate<T>) {
            const auto surrogate = surrogateForVectorsQuaternions().surrogateFor(source);
            surrogate.getObjectData(source, member);
            layout.name = surrogate.TYPE_NAME;
        } else {
            // The call fills the record and the layout through the callback before it answers the
            // name.
            layout.name = members(source, member);
        }
        // Records of one name share the layout of the first; later ones are dropped. This relies
        // on a name standing for the same members and types each time, so two record types must
        // not answer the same name.
        auto& shared = layouts[layout.name];
        if (!shared) shared = std::make_shared<nrbf::ClassLayout>(std::move(layout));
        record.layout = shared;
        return {document.add(std::move(record)), {.kind = BinaryType::Class, .className = shared->name}};
    }

private:
    std::map<std::string, std::shared_ptr<const nrbf::ClassLayout>> layouts;
};

}  // namespace

std::optional<RecordingCompressed> readRecording(ByteSpan bytes) {
    const nrbf::Document document = nrbf::read(bytes);
    // Tested first, because unpacking a null root as a record would throw.
    if (document.root.isNull()) return std::nullopt;
    RecordingCompressed recording;
    Unpacker(document, bytes.size()).unpack(document.root, recording);
    return recording;
}

Bytes writeRecording(const RecordingCompressed& recording) {
    Packer packer;
    packer.document.root = packer.pack(recording).value;
    return nrbf::write(packer.document, LIBRARY_NAME);
}

}  // namespace hx
