/*
 * Implements the value that data files are read into: building it, looking things up, converting
 * to typed fields, and a binary form. Lookups mark their entries as known, so `rejectUnknownKeys`
 * has to come after the code that reads the map. Failed conversions go through `fail`, which puts
 * file and line before the message when the value has them.
 */
#include "engine/core/Data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/Bytes.h"

namespace hx {
namespace {

// Bounds the recursion of `readFrom`, so that nested input ends in a FormatError rather than
// exhausting the stack.
constexpr int maxDepth = 64;

template <class Vector>
Vector toVector(const Data& data, std::string_view expected) {
    if (data.isNumber()) return Vector(data.as<float>());
    if (!data.isList() || static_cast<int>(data.items().size()) != Vector::length()) data.fail(expected);
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = data.items()[i].as<float>();
    return vector;
}

}  // namespace

Data Data::list(std::vector<Data> items) {
    Data data;
    data.kind_ = Kind::List;
    data.items_ = std::move(items);
    return data;
}

Data Data::map() {
    Data data;
    data.kind_ = Kind::Map;
    return data;
}

void Data::fail(std::string_view message) const {
    throw DataError(source.file.empty() ? std::string(message)
                                        : fmt::format("{}:{}: {}", source.file, source.line, message));
}

void Data::expect(Kind kind, std::string_view what) const {
    if (kind_ == kind) return;
    fail(isText() ? fmt::format("expected {}, not '{}'", what, text_) : fmt::format("expected {}", what));
}

const std::vector<Data>& Data::items() const {
    if (!isNull()) expect(Kind::List, "a list");
    return items_;
}

const std::vector<Data::Entry>& Data::entries() const {
    if (!isNull()) expect(Kind::Map, "a map");
    return entries_;
}

bool Data::has(std::string_view key) const {
    // Unlike `operator[]`, this does not mark the key as known.
    return std::ranges::find(entries_, key, &Entry::key) != entries_.end();
}

const Data& Data::operator[](std::string_view key) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const Data absent;
    const auto entry = std::ranges::find(entries(), key, &Entry::key);
    if (entry == entries_.end()) return absent;
    // `known` is mutable, so that a const lookup can leave its mark.
    entry->known = true;
    return entry->value;
}

const Data& Data::require(std::string_view key) const {
    const Data& value = (*this)[key];
    // Fails on the map, as the shared absent value has no file or line to report. A key that is
    // present but null is refused too.
    if (value.isNull()) fail(fmt::format("expected the key '{}'", key));
    return value;
}

void Data::rejectUnknownKeys() const {
    for (const Entry& entry : entries_) {
        // Points at the value's own line if it has a source, else at the map's. Maps nested inside
        // are not looked into; each needs a call of its own.
        if (!entry.known)
            (entry.value.source.file.empty() ? *this : entry.value).fail(fmt::format("unknown key '{}'", entry.key));
    }
}

void Data::push(Data item) {
    kind_ = Kind::List;
    items_.push_back(std::move(item));
}

void Data::set(std::string_view key, Data value) {
    kind_ = Kind::Map;
    if (const auto entry = std::ranges::find(entries_, key, &Entry::key); entry != entries_.end()) {
        // Replacing a value keeps the entry's place in the order and its known mark.
        entry->value = std::move(value);
    } else {
        entries_.push_back({std::string(key), std::move(value)});
    }
}

void Data::erase(std::string_view key) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
}

int Data::indexAmong(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, text_);
    if (!isText() || found == names.end()) fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void Data::convert(bool& value) const {
    expect(Kind::Flag, "true or false");
    value = number_ != 0;
}

void Data::convert(int& value) const {
    expect(Kind::Number, "a whole number");
    // Infinity fails the range test, and NaN fails the first one, as it does not equal itself. The
    // limit is symmetric, so -2147483648 is refused as well.
    if (number_ != std::floor(number_) || std::abs(number_) > INT32_MAX) fail("expected a whole number");
    value = static_cast<int>(number_);
}

void Data::convert(float& value) const {
    value = static_cast<float>(as<double>());
}

void Data::convert(double& value) const {
    expect(Kind::Number, "a number");
    value = number_;
}

void Data::convert(std::string& value) const {
    if (!isNumber()) expect(Kind::Text, "a text");
    // A number is taken as text too, so a name written as 12 reads as "12".
    value = isNumber() ? fmt::format("{}", number_) : text_;
}

void Data::convert(Vec2& value) const {
    value = toVector<Vec2>(*this, "expected two numbers");
}

void Data::convert(Vec3& value) const {
    value = toVector<Vec3>(*this, "expected three numbers");
}

void Data::convert(Color& value) const {
    constexpr std::string_view expected = "expected a colour: \"rrggbb\", \"rrggbbaa\", or three or four numbers";
    if (isList()) {
        // Three components get an alpha of 1.
        value = items_.size() == 3 ? Color(as<Vec3>(), 1) : toVector<Color>(*this, expected);
        return;
    }
    // Six digits become opaque: "ff8000" turns into "ff8000ff". A value that is neither a list nor
    // a text has an empty `text_` and fails the length check below.
    const std::string digits = text_.size() == 6 ? text_ + "ff" : text_;
    const char* end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // Comparing with `end` refuses texts that are only partly hexadecimal, since `from_chars`
    // stops at the first character it cannot use.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) fail(expected);
    value = rgb(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

void Data::convert(Curve& value) const {
    // A single number becomes one key at time 0. Keys may share a time, as the check only refuses
    // a step backwards.
    value.keys = isNumber() ? std::vector{Vec2(0, as<float>())} : as<std::vector<Vec2>>();
    if (!std::ranges::is_sorted(value.keys, {}, [](Vec2 key) { return key.x; })) fail("expected keys in order of time");
}

void Data::write(ByteWriter& writer) const {
    writer.write(kind_);
    switch (kind_) {
        case Kind::Null: break;
        case Kind::Flag:
        // Flags are stored as a double as well, because they live in `number_`.
        case Kind::Number: writer.write(number_); break;
        case Kind::Text: writer.writeString(text_); break;
        case Kind::List:
            writer.writeCount(items_.size());
            for (const Data& item : items_) item.write(writer);
            break;
        case Kind::Map:
            writer.writeCount(entries_.size());
            for (const Entry& entry : entries_) {
                writer.writeString(entry.key);
                entry.value.write(writer);
            }
            break;
    }
}

Data Data::readFrom(ByteReader& reader, int depth) {
    if (depth > maxDepth) throw FormatError("values are nested too deeply");
    Data data;
    data.kind_ = reader.read<Kind>();
    switch (data.kind_) {
        case Kind::Null: break;
        case Kind::Flag:
        case Kind::Number: data.number_ = reader.read<double>(); break;
        case Kind::Text: data.text_ = reader.readString(); break;
        case Kind::List:
            // An item takes at least one byte, its kind, so a count larger than the remaining
            // bytes is refused before the loop starts.
            for (size_t left = reader.readCount(1); left > 0; --left)
                data.items_.push_back(readFrom(reader, depth + 1));
            break;
        case Kind::Map:
            // An entry takes at least two bytes: the length of its key and the kind of its value.
            for (size_t left = reader.readCount(2); left > 0; --left) {
                // The braces matter: they fix evaluation from left to right, so the key is read
                // before the value, as `write` stored them.
                data.entries_.push_back({reader.readString(), readFrom(reader, depth + 1)});
            }
            break;
        default: throw FormatError("unknown kind of value");
    }
    return data;
}

std::string_view Data::internFileName(std::string_view file) {
    static std::set<std::string, std::less<>> names;
    // A set does not move its elements when it grows, so views handed out earlier stay valid.
    return *names.emplace(file).first;
}

}  // namespace hx
