#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace hx {

class ByteReader;
class ByteWriter;

/// A mistake in a data file. The message starts with file and line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value from a data file: nothing, a flag, a number, a text, a list or a map. It knows where it was written, and
/// asking it for the wrong kind throws a DataError that says so.
class Data {
public:
    enum class Kind : uint8_t { Null, Flag, Number, Text, List, Map };
    struct Entry;
    struct Source {
        std::string_view file;  ///< From internFileName.
        int line = 0;
    };

    Data() = default;
    Data(bool flag) : kind_(Kind::Flag), number_(flag) {}
    Data(double number) : kind_(Kind::Number), number_(number) {}
    Data(int number) : Data(static_cast<double>(number)) {}
    Data(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Data(const char* text) : Data(std::string(text)) {}
    static Data list(std::vector<Data> items = {});
    static Data map();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isFlag() const { return kind_ == Kind::Flag; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    /// Reads bool, int, float, double, std::string (a number reads as its digits), Vec2, Vec3 (one number stands for
    /// all components), Color ("rrggbb", "rrggbbaa" or a list), Curve (a list of [time, value]) and vectors of these.
    template <class T>
    T as() const {
        T value{};
        convert(value);
        return value;
    }
    /// The index of this text among `names`, as an enumerator.
    template <class Enum>
    Enum choice(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(indexAmong(names));
    }

    /// Null counts as an empty list and as an empty map.
    const std::vector<Data>& items() const;
    const std::vector<Entry>& entries() const;
    bool has(std::string_view key) const;
    /// Null when the key is absent. Like all lookups it notes the key as known.
    const Data& operator[](std::string_view key) const;
    const Data& require(std::string_view key) const;
    template <class T>
    T get(std::string_view key, T fallback) const {
        read(key, fallback);
        return fallback;
    }
    /// Overwrites `field` when the key is present.
    template <class T>
    void read(std::string_view key, T& field) const {
        if (const Data& value = (*this)[key]; !value.isNull()) value.convert(field);
    }
    template <class Enum>
    void read(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) const {
        if (const Data& value = (*this)[key]; !value.isNull()) field = value.choice<Enum>(names);
    }
    /// Throws for a key of this map that nobody has looked up.
    void rejectUnknownKeys() const;
    [[noreturn]] void fail(std::string_view message) const;

    void push(Data item);
    void set(std::string_view key, Data value);
    void erase(std::string_view key);

    /// Sources are not stored: a value that was read back has none.
    void write(ByteWriter& writer) const;
    static Data readFrom(ByteReader& reader, int depth = 0);
    /// The same text, kept for the life of the process.
    static std::string_view internFileName(std::string_view file);

    Source source;

private:
    void expect(Kind kind, std::string_view what) const;
    int indexAmong(std::initializer_list<std::string_view> names) const;
    void convert(bool& value) const;
    void convert(int& value) const;
    void convert(float& value) const;
    void convert(double& value) const;
    void convert(std::string& value) const;
    void convert(Vec2& value) const;
    void convert(Vec3& value) const;
    void convert(Color& value) const;
    void convert(Curve& value) const;
    template <class T>
    void convert(std::vector<T>& values) const {
        values.clear();
        for (const Data& item : items()) values.push_back(item.as<T>());
    }

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string text_;
    std::vector<Data> items_;
    std::vector<Entry> entries_;
};

struct Data::Entry {
    std::string key;
    Data value;
    mutable bool known = false;
};

}  // namespace hx
