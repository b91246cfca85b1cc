/*
 * Turns a YAML file of clips and one of instruments into Recipe structs. readRecipes loads both
 * into maps from name to node, then reads a clip once per variant: readRecipe takes the clip's own
 * keys and readLayer those of a layer, while the overloads of read convert a node to the type of
 * the field it fills. A key is removed as it is read, so whatever remains at the end is unknown
 * and gets reported. A key that is absent leaves the default from the struct. Mistakes found here
 * are thrown as RecipeError.
 */
#include "Recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace hx::sound {

// Needs at least one point, so an optional contour has to be tested first, and points in ascending
// order. Before the first point and after the last the value stays level. Between 0:100 and 1:300,
// a progress of 0.25 gives 150.
float Contour::at(float progress) const {
    if (progress <= points.front().progress) return points.front().value;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point &from = points[i - 1], &to = points[i];
        // Being strict, this lets two points share a progress to make a jump: the later value
        // holds from there on, and the division below never meets a stretch of length 0.
        if (progress < to.progress) {
            return std::lerp(from.value, to.value, (progress - from.progress) / (to.progress - from.progress));
        }
    }
    return points.back().value;
}

namespace {

/// A node that knows its file, and stands for one variant's entry wherever the file says `{each: [...]}`.
class Value {
public:
    // Any `each` is resolved here, on construction. items() and fields() hand the variant on, so
    // it reaches nodes at any depth as they are read.
    Value(const YAML::Node& node, std::string file, int variant)
        : node_(pick(node, variant)), file_(std::move(file)), variant_(variant) {}

    // yaml-cpp counts lines from 0, editors from 1.
    [[noreturn]] void fail(std::string_view message) const {
        throw RecipeError(fmt::format("{}:{}: {}", file_, node_.Mark().line + 1, message));
    }

    bool isList() const { return node_.IsSequence(); }

    template <class T>
    T as(std::string_view expected) const {
        T value{};
        // decode reports a mismatch by its result instead of throwing, so the error can carry the
        // file and what was expected.
        if (!YAML::convert<T>::decode(node_, value)) fail(fmt::format("expected {}", expected));
        return value;
    }

    // A count of 0 accepts any length except an empty list, so callers may rely on a first item.
    std::vector<Value> items(std::size_t count = 0) const {
        if (!isList() || node_.size() == 0) fail("expected a list");
        if (count != 0 && node_.size() != count) fail(fmt::format("expected a list of {}", count));
        std::vector<Value> result;
        for (const YAML::Node& item : node_) result.emplace_back(item, file_, variant_);
        return result;
    }

    std::map<std::string, Value> fields() const {
        if (!node_.IsMap()) fail("expected a map");
        std::map<std::string, Value> result;
        for (const auto& field : node_) {
            const Value value(field.second, file_, variant_);
            // emplace keeps the first entry, which is how a repeated key shows up; the error
            // points at the second one.
            if (!result.emplace(field.first.Scalar(), value).second) value.fail("this key is given twice");
        }
        return result;
    }

    Value forVariant(int variant) const { return {node_, file_, variant}; }

private:
    // Variants beyond the end of the list start over: with three entries, variant 4 gets entry 4 %
    // 3 = 1, the second. A map without `each`, or with an empty one, stands for itself.
    static YAML::Node pick(const YAML::Node& node, int variant) {
        if (!node.IsMap() || !node["each"] || node["each"].size() == 0) return node;
        return node["each"][static_cast<std::size_t>(variant) % node["each"].size()];
    }

    // Const, so that a Value can be copied but not assigned: assigning to a yaml-cpp node changes
    // the node it refers to, for its other holders too.
    const YAML::Node node_;
    std::string file_;
    int variant_;
};

using Fields = std::map<std::string, Value>;

void read(const Value& value, float& out) {
    out = value.as<float>("a number");
}

void read(const Value& value, int& out) {
    out = value.as<int>("a whole number");
    if (out < 1) value.fail("expected at least 1");
}

void read(const Value& value, bool& out) {
    out = value.as<bool>("true or false");
}

// A lone number is a constant. In a list, a pair gives progress and value, and a bare number gets
// its progress from its place among all the items: [100, 300, 200] puts them at 0, 0.5 and 1.
void read(const Value& value, Contour& out) {
    if (!value.isList()) {
        out = value.as<float>("a number or a list");
        return;
    }
    const std::vector<Value> items = value.items();
    out.points.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Contour::Point& point = out.points[i];
        if (items[i].isList()) {
            read(items[i].items(2)[0], point.progress);
            read(items[i].items(2)[1], point.value);
        } else {
            // The lower bound of 1 keeps a list of one item from dividing by zero; its point lands
            // at 0.
            point.progress = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(items.size() - 1, 1));
            read(items[i], point.value);
        }
    }
}

// The comma fold runs from left to right, so the order of the arguments is the order in the file.
// The list must have exactly as many items as there are arguments.
template <class... Ts>
void readTuple(const Value& value, Ts&... outs) {
    const std::vector<Value> items = value.items(sizeof...(Ts));
    std::size_t index = 0;
    (read(items[index++], outs), ...);
}

void read(const Value& value, Modulation& out) {
    readTuple(value, out.rate, out.depth);
}

void read(const Value& value, Mode& out) {
    readTuple(value, out.ratio, out.decibels, out.decay);
}

void read(const Value& value, Resonance& out) {
    readTuple(value, out.frequency, out.q, out.decibels);
}

void read(const Value& value, Wave& out) {
    static const std::map<std::string, Wave> waves{
        {"modes", Wave::Modes}, {"noise", Wave::Noise},   {"sine", Wave::Sine},    {"triangle", Wave::Triangle},
        {"saw", Wave::Saw},     {"square", Wave::Square}, {"pulses", Wave::Pulses}};
    const auto found = waves.find(value.as<std::string>("a wave"));
    if (found == waves.end()) value.fail("expected modes, noise, sine, triangle, saw, square or pulses");
    out = found->second;
}

// Octave numbers change at C, not at A, so C to G lie below the A of their octave. F#5 gives -4 +
// 1 + 12 = 9, Bb3 gives 2 - 1 - 12 = -11.
int keyOf(const std::smatch& note) {
    constexpr int SemitonesFromA[] = {0, 2, -9, -7, -5, -4, -2};
    const int accidental = note[2] == "#" ? 1 : note[2] == "b" ? -1 : 0;
    return SemitonesFromA[note.str(1)[0] - 'A'] + accidental + 12 * (std::stoi(note[3]) - 4);
}

/// Reads "E5 F#5:0.5 | E4+G4:2 -": notes, chords and rests, each with its beats; bar lines are for the eye.
void read(const Value& value, std::vector<Step>& out) {
    static const std::regex stepForm(R"((-|[A-G][#b]?\d(?:\+[A-G][#b]?\d)*)(?::(\d+(?:\.\d+)?))?)");
    static const std::regex noteForm(R"(([A-G])([#b]?)(\d))");
    std::istringstream words(value.as<std::string>("notes"));
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        std::smatch parts;
        if (!std::regex_match(word, parts, stepForm)) value.fail(fmt::format("'{}' is no note, chord or rest", word));
        Step& step = out.emplace_back();
        // Without a colon the step keeps its default of one beat.
        if (parts[2].matched) step.beats = std::stof(parts[2]);
        // A rest contains no match for noteForm, so its step has no keys and just lets its beats
        // pass. The matches point into `word`, which must stay unchanged until the loop ends.
        for (std::sregex_iterator note(parts[1].first, parts[1].second, noteForm), end; note != end; ++note) {
            step.keys.push_back(keyOf(*note));
        }
    }
}

void read(const Value& value, Room& out);

template <class T>
void read(const Value& value, std::vector<T>& out) {
    // Some lists have a default, such as the single 0 in Pattern::at; without clearing, the file's
    // entries would be added behind it.
    out.clear();
    // A single value may stand without its list, unless it is written as a list itself: one mode
    // still needs the outer brackets, as in [[1, 0, 1]].
    for (const Value& item : value.isList() ? value.items() : std::vector{value}) read(item, out.emplace_back());
}

template <class T>
void read(const Value& value, std::optional<T>& out) {
    // The key's presence alone fills the optional, so `reverb: {}` gives a room with the default
    // values.
    read(value, out.emplace());
}

/// Reads the keys of a map one by one, so that any left over can be reported.
struct Keys {
    Fields fields;

    std::optional<Value> take(const std::string& key) {
        auto field = fields.extract(key);
        return field ? std::optional(field.mapped()) : std::nullopt;
    }

    // Returns itself so that calls can be chained.
    template <class T>
    Keys& operator()(const std::string& key, T& out) {
        if (const auto value = take(key)) read(*value, out);
        return *this;
    }

    void expectNoMore() const {
        // fail throws, so the first leftover key in alphabetical order is the one reported.
        for (const auto& [key, value] : fields) value.fail(fmt::format("unknown key '{}'", key));
    }
};

void read(const Value& value, Room& out) {
    Keys{value.fields()}("wet", out.wet)("decay", out.decay)("damping", out.damping).expectNoMore();
}

void readInstrument(Keys& keys, Instrument& out) {
    keys("wave", out.wave)("pitch", out.pitch)("bend", out.bend)("modes", out.modes)("click", out.click);
    keys("unison", out.unison)("detune", out.detune)("breath", out.breath);
    keys("vibrato", out.vibrato)("wander", out.wander)("tremolo", out.tremolo)("flutter", out.flutter);
    keys("attack", out.attack)("release", out.release)("decay", out.decay)("duration", out.duration);
    keys("envelope", out.envelope)("lowpass", out.lowpass)("highpass", out.highpass)("bandpass", out.bandpass);
    keys("q", out.q)("resonances", out.resonances)("drive", out.drive);
}

void readPattern(Keys& keys, Pattern& out) {
    keys("at", out.at)("rate", out.rate)("span", out.span)("notes", out.notes)("tempo", out.tempo);
    keys("mistune", out.mistune)("contour", out.contour)("swell", out.swell)("jitter", out.jitter);
    keys("scatter", out.scatter)("accent", out.accent)("pan", out.pan)("width", out.width);
}

// Checking the points is enough, as straight lines between positive values stay positive. An empty
// contour passes, which lets a pattern go without a rate.
bool staysPositive(const Contour& contour) {
    return std::ranges::all_of(contour.points, [](const Contour::Point& point) { return point.value > 0; });
}

Layer readLayer(const Value& value, const Fields& instruments) {
    constexpr int MaxNesting = 8;
    Keys keys{value.fields()};
    // Follows a chain of instruments. merge adds just the keys that are not there yet, so the
    // layer overrides its instrument, and that one overrides what it is built on. The instrument's
    // own `use` comes along, since take has removed the previous one, and drives the next round.
    // Eight instruments can be chained; a ninth is taken for a circle. Pattern keys and gain can
    // come from an instrument too.
    for (int depth = 0; const auto use = keys.take("use"); ++depth) {
        const auto instrument = instruments.find(use->as<std::string>("an instrument"));
        if (instrument == instruments.end()) use->fail("unknown instrument");
        if (depth == MaxNesting) use->fail("this instrument is built on itself");
        keys.fields.merge(instrument->second.fields());
    }
    Layer layer;
    readInstrument(keys, layer.instrument);
    readPattern(keys, layer.pattern);
    keys("gain", layer.gain).expectNoMore();
    if (layer.instrument.wave == Wave::Modes && (layer.instrument.modes.empty() || layer.instrument.decay <= 0)) {
        value.fail("a struck body needs modes and a decay");
    }
    // The score divides by both, so a 0 would give endless gaps or beats.
    if (!staysPositive(layer.pattern.rate) || !staysPositive(layer.pattern.tempo)) {
        value.fail("rate and tempo must stay above 0");
    }
    return layer;
}

Recipe readRecipe(const Value& value, const Fields& instruments) {
    Recipe recipe;
    Keys keys{value.fields()};
    // readRecipes has dealt with this key; it is taken here so that expectNoMore does not report
    // it.
    keys.take("variants");
    keys("length", recipe.length)("sampleRate", recipe.sampleRate)("loop", recipe.loop)("stereo", recipe.stereo);
    keys("loudness", recipe.loudness)("transpose", recipe.transpose)("drive", recipe.drive)("reverb", recipe.reverb);
    const auto layers = keys.take("layers");
    keys.expectNoMore();
    if (!layers || recipe.length <= 0) value.fail("a clip needs layers and a length above 0");
    for (const Value& layer : layers->items()) recipe.layers.push_back(readLayer(layer, instruments));
    return recipe;
}

Fields load(const std::filesystem::path& file) {
    try {
        return Value(YAML::LoadFile(file), file, 0).fields();
    } catch (const YAML::Exception& error) {
        throw RecipeError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

}  // namespace

std::vector<Recipe> readRecipes(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile) {
    const Fields instruments = load(instrumentsFile);
    std::vector<Recipe> recipes;
    // The map is sorted, so recipes come in the order of their names, not of the file.
    for (const auto& [name, value] : load(file)) {
        std::optional<int> variants;
        // Reads from a copy of the fields and leaves the other keys for readRecipe to check.
        Keys{value.fields()}("variants", variants);
        for (int variant = 0; variant < variants.value_or(1); ++variant) {
            recipes.push_back(readRecipe(value.forVariant(variant), instruments));
            // With `variants: 2`, a clip named hit becomes hit1 and hit2; without the key it stays
            // hit. The name also seeds the dice in mixLayers, so variants can differ even where
            // their keys are the same.
            recipes.back().name = variants ? fmt::format("{}{}", name, variant + 1) : name;
        }
    }
    return recipes;
}

}  // namespace hx::sound
