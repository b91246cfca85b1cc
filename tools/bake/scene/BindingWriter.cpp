/*
 * Writes the C++ headers that tie a level's code to its scene: a binding class with the scene's
 * objects as static members, and a class of their names for solutions. Both start from fieldNames,
 * which gives each object an identifier, and familiesOf, which gathers numbered fields into lists.
 * The writers of groups, starts, lists, stages, mechanisms, items and zooms return pieces of
 * source text, and writeBinding joins these in the order in which initLevel has to run them. Names
 * written in the scene are resolved by FieldFinder, so a wrong one fails at its place in the
 * scene.
 */
#include "BindingWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "Entries.h"
#include "Expression.h"

namespace hx::bake {
namespace {

// Without a slash rfind returns npos, and npos + 1 is 0, so the whole path is the name.
std::string_view localName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// Gives a valid start even to text that has none: an underscore goes in front if the first
// character cannot begin a word, and empty text becomes "_".
std::string toIdentifier(std::string_view text) {
    std::string name(text);
    std::ranges::replace_if(name, std::not_fn(continuesWord), '_');
    return !name.empty() && startsWord(name[0]) ? name : "_" + name;
}

/// An object's name without its tag or, where two share that, its whole path.
std::vector<std::string> fieldNames(const Binding& binding) {
    std::map<std::string_view, int> uses;
    // All names are counted before the first field is made, so that each of the objects sharing a
    // name gets its path, not just the later ones.
    for (const Binding::Object& object : binding.objects) ++uses[withoutTag(localName(object.path))];
    std::vector<std::string> fields;
    for (const Binding::Object& object : binding.objects) {
        const std::string& path = object.path;
        const std::string_view name = withoutTag(localName(path));
        // The prefix keeps its final slash, which toIdentifier turns into an underscore: "A/Lamp"
        // and "B/Lamp" become A_Lamp and B_Lamp, while a lone "A/Lamp" is simply Lamp.
        const std::string prefix = uses[name] > 1 ? path.substr(0, path.rfind('/') + 1) : "";
        fields.push_back(toIdentifier(prefix + std::string(name)));
    }
    return fields;
}

/// For each list's name, its members by their numbers.
using Families = std::map<std::string, std::multimap<double, std::string>>;

// Sorts by number and not by text: Button0, Button2 and Button10 make ButtonList in that order.
// The multimap keeps fields whose numbers are equal, such as Dial1 and Dial01. A single numbered
// field already makes a list.
Families familiesOf(const std::vector<std::string>& fields) {
    Families families;
    for (const std::string& field : fields) {
        const size_t stem = field.find_last_not_of("0123456789") + 1;
        if (stem < field.size()) families[field.substr(0, stem) + "List"].emplace(std::stod(field.substr(stem)), field);
    }
    return families;
}

std::string stringLiteral(std::string_view text) {
    std::string literal = "\"";
    for (char letter : text) {
        if (letter == '"' || letter == '\\' || letter == '\n') literal += '\\';
        // A line break has had its backslash added above and continues as the letter n, so the
        // literal stays on one line of the header.
        literal += letter == '\n' ? 'n' : letter;
    }
    return literal + '"';
}

// Looks through nested lists, so a single fractional number anywhere makes the answer true. Texts
// and flags have no fraction, and neither has 2.0.
bool hasFraction(const Data& value) {
    if (value.isList()) return std::ranges::any_of(value.items(), hasFraction);
    return value.isNumber() && toNumber(value) != std::round(toNumber(value));
}

// Builds the type from the inside out, and fails on an empty list, which has no first entry to
// take a type from.
std::string typeOf(const Data& value, bool floats) {
    if (value.isNumber()) return floats ? "float" : "int";
    if (value.isFlag()) return "bool";
    if (value.isText()) return "std::string_view";
    if (!value.isList() || value.items().empty()) value.fail("expected a number, a flag, a text or a list of them");
    const std::string type = typeOf(value.items()[0], floats);
    for (const Data& item : value.items()) {
        // The length is part of the type's text, so this one comparison also checks the rows: [[1,
        // 2], [3]] gives std::array<int, 2> and then std::array<int, 1>, and fails at the second
        // row.
        if (typeOf(item, floats) != type) item.fail("expected entries of one kind, and rows of one length");
    }
    return fmt::format("std::array<{}, {}>", type, value.items().size());
}

std::string floatLiteral(float value) {
    const std::string digits = fmt::format("{}", value);
    return digits + (digits.find_first_of(".e") == digits.npos ? ".0f" : "f");
}

std::string literalOf(const Data& value, bool floats) {
    if (value.isText()) return stringLiteral(toText(value));
    if (value.isNumber() && floats) return floatLiteral(value.as<float>());
    if (!value.isList()) return toText(value);
    std::vector<std::string> items;
    for (const Data& item : value.items()) items.push_back(literalOf(item, floats));
    // Lists get two pairs of braces, one for std::array and one for the plain array inside it, so
    // [1, 2] is written {{1, 2}}. With single braces the first row of a nested list would be taken
    // for the whole inner array.
    return fmt::format("{{{{{}}}}}", fmt::join(items, ", "));
}

/// The group of each object that names its lights, and a list of them for each family whose members all do.
struct Groups {
    // Declarations and the assignments for initLevel, both as source text. The names go with their
    // places in the scene, for rejectSharedNames to report a clash.
    std::string members, setUp;
    std::vector<std::pair<std::string, Data::Source>> names;
};

/// The field of the one bound object of a name, which another object names.
class FieldFinder {
public:
    // Keeps a reference to the fields and string views as keys, so the fields and the binding must
    // both outlive the finder. Position k means the same object in both.
    FieldFinder(const Binding& binding, const std::vector<std::string>& fields) : fields(fields) {
        for (size_t k = 0; k < fields.size(); ++k) byName[withoutTag(localName(binding.objects[k].path))].push_back(k);
    }

    // Also true for a name that several objects share, although asking for its field then fails.
    bool has(const std::string& name) const { return byName.contains(name); }

    // Looks up the name as the scene writes it, without its tag, and not the field. Objects that
    // share a name are therefore refused here even though their fields differ.
    const std::string& operator()(const std::string& name, Data::Source source) const {
        const auto found = byName.find(name);
        if (found == byName.end()) failAt(source, fmt::format("no bound object is named '{}'", name));
        if (found->second.size() > 1) failAt(source, fmt::format("more than one bound object is named '{}'", name));
        return fields[found->second[0]];
    }

private:
    const std::vector<std::string>& fields;
    std::map<std::string_view, std::vector<size_t>> byName;
};

Groups groupsOf(const Binding& binding, const std::vector<std::string>& fields, const Families& families,
                const FieldFinder& fieldOf) {
    Groups groups;
    // Remembers which fields have a group, for the family lists below, and where in the scene its
    // lights were named.
    std::map<std::string, Data::Source> grouped;
    for (size_t k = 0; k < fields.size(); ++k) {
        const Binding::Object& owner = binding.objects[k];
        if (owner.lights.empty()) continue;
        std::vector<std::string> lights;
        for (const std::string& light : owner.lights) lights.push_back(fieldOf(light, owner.lightsSource));
        const std::string name = fields[k] + "Group";
        // Qualified, as a family named plain "Button" makes a member named like the type.
        groups.members += fmt::format("    static inline ::hx::ButtonGroup {};\n", name);
        // Gives, for example, Button0Group = {Button0, {Light0}}; in the body of initLevel.
        groups.setUp += fmt::format("        {} = {{{}, {{{}}}}};\n", name, fields[k], fmt::join(lights, ", "));
        groups.names.emplace_back(name, owner.lightsSource);
        grouped.emplace(fields[k], owner.lightsSource);
    }
    for (const auto& [list, numbered] : families) {
        std::vector<std::string> members;
        for (const auto& member : numbered) {
            if (grouped.contains(member.second)) members.push_back(member.second + "Group");
        }
        // A family with lights on only some members gets no list: two groups for three buttons
        // would shift the positions against those in the family's own list.
        if (members.empty() || members.size() != numbered.size()) continue;
        // The ending "List" gives way to "Groups", so ButtonList leads to ButtonGroups.
        const std::string name = list.substr(0, list.size() - std::string_view("List").size()) + "Groups";
        groups.members += fmt::format("    static inline ::hx::ButtonGroups {};\n", name);
        groups.setUp += fmt::format("        {} = {{{}}};\n", name, fmt::join(members, ", "));
        // The list has no place of its own in the scene, so its first member's lights stand for it
        // in messages. That member is in the map, as the check above let only complete families
        // through.
        groups.names.emplace_back(name, grouped.at(numbered.begin()->second));
    }
    return groups;
}

/// The set-up of an object's `StartState` but for `usable`, once every object is bound.
std::string startOf(const Binding::Object& object, const std::string& field, const FieldFinder& fieldOf) {
    // Only what differs from the defaults is written. For stop, current and glowsTo a negative
    // number means that nothing was given, so 0 is a real value and is written out.
    const StartState& start = object.start;
    std::string lines;
    const auto line = [&](const std::string& text) { lines += "        " + text + "\n"; };
    // Hotspots come before the line that moves the object to one of them. Listed values take
    // precedence over a count: 0 and 0.5 give setHotspots(dial, {0.0f, 0.5f}, {}); while a
    // circular count of 8 gives setHotspots(dial, 8, {.circular = true});.
    if (start.hotspotCount > 0 || !start.hotspotValues.empty()) {
        std::vector<std::string> values, options;
        for (const float value : start.hotspotValues) values.push_back(floatLiteral(value));
        if (start.circular) options.emplace_back(".circular = true");
        if (start.snap != 0) options.push_back(".snapSpeed = " + floatLiteral(start.snap));
        const std::string hotspots =
            values.empty() ? std::to_string(start.hotspotCount) : fmt::format("{{{}}}", fmt::join(values, ", "));
        line(fmt::format("setHotspots({}, {}, {{{}}});", field, hotspots, fmt::join(options, ", ")));
    }
    if (start.stop >= 0) line(fmt::format("setToHotspot({}, {});", field, start.stop));
    if (start.current >= 0) line(fmt::format("{}->current = {};", field, floatLiteral(start.current)));
    if (!start.area.empty()) line(fmt::format("{}->area = {};", field, fieldOf(start.area, start.areaSource)));
    if (!start.visible) line(field + "->visible = false;");
    if (start.glowsTo >= 0) line(fmt::format("{}->animateMaterialTo = {};", field, floatLiteral(start.glowsTo)));
    if (start.dissolves) line(field + "->animateDissolve = true;");
    if (start.spellHintFade) line(field + "->animateSpellHintFade = true;");
    return lines;
}

/// A list's member, and its set-up once every object is bound: `{a, b, nullptr}`, or `{{a}, {b, c}}` for a list of
/// lists.
std::pair<std::string, std::string> listOf(const Binding::List& list, const FieldFinder& fieldOf) {
    const auto namesOf = [&](const Data& value) {
        if (!value.isList()) value.fail("expected a list of names of bound objects, or a list of such lists");
        std::vector<std::string> names;
        for (const Data& name : value.items()) {
            if (!name.isNull() && !name.isText()) name.fail("expected the name of a bound object, or null");
            // Null keeps its place in the list as nullptr, so the positions of the names after it
            // do not move.
            names.push_back(name.isNull() ? "nullptr" : fieldOf(name.as<std::string>(), name.source));
        }
        return fmt::format("{{{}}}", fmt::join(names, ", "));
    };
    // Called only for its failure message, since the next line needs a list.
    if (!list.value.isList()) namesOf(list.value);
    const std::vector<Data>& items = list.value.items();
    // One entry that is no list makes the whole value a flat list, and namesOf then refuses the
    // inner lists as names. An empty list is flat too and becomes an empty ElementList.
    const bool nested = !items.empty() && std::ranges::all_of(items, &Data::isList);
    std::vector<std::string> rows;
    if (nested) {
        for (const Data& row : items) rows.push_back(namesOf(row));
    }
    const std::string value = nested ? fmt::format("{{{}}}", fmt::join(rows, ", ")) : namesOf(list.value);
    return {fmt::format("    static inline {} {};\n", nested ? "std::vector<ElementList>" : "ElementList", list.name),
            fmt::format("        {} = {};\n", list.name, value)};
}

/// A stage of the rules as the scene describes it: `{.name = "box", .plays = {boxLid}, .hint = 2}`.
std::string stageOf(const Binding::List& stage, const FieldFinder& fieldOf) {
    const Data& value = stage.value;
    if (!value.isMap())
        value.fail(
            "expected a map of the stage's after, unusable, plays, usable, hides, shows, camera, view, later and hint");
    // The fields are added in a fixed order, whatever the order of the keys in the scene, because
    // designated initializers must follow the order in which the struct declares its members. A
    // new key has to be put in at the matching place.
    std::vector<std::string> fields{fmt::format(".name = {}", stringLiteral(stage.name))};
    const auto objectOf = [&](const Data& name) {
        if (!name.isText()) name.fail("expected the name of a bound object");
        return fieldOf(name.as<std::string>(), name.source);
    };
    if (const Data& after = value["after"]; !after.isNull()) {
        std::vector<std::string> names;
        for (const Data& name : after.items()) {
            if (!name.isText()) name.fail("expected the name of a stage");
            // Stages are referred to by text and not by a field, so whether a stage of that name
            // exists is not checked here.
            names.push_back(stringLiteral(name.as<std::string>()));
        }
        fields.push_back(fmt::format(".after = {{{}}}", fmt::join(names, ", ")));
    }
    for (const std::string_view key : {"unusable", "plays", "usable", "hides", "shows"}) {
        const Data& parts = value[key];
        if (parts.isNull()) continue;
        if (!parts.isList()) parts.fail("expected a list of names of bound objects");
        std::vector<std::string> names;
        for (const Data& name : parts.items()) names.push_back(objectOf(name));
        fields.push_back(fmt::format(".{} = {{{}}}", key, fmt::join(names, ", ")));
    }
    if (const Data& camera = value["camera"]; !camera.isNull()) fields.push_back(".camera = " + objectOf(camera));
    if (const Data& view = value["view"]; !view.isNull()) {
        fields.push_back(".viewFrom = " + objectOf(view.require("from")));
        fields.push_back(".viewTo = " + objectOf(view.require("to")));
        view.rejectUnknownKeys();
    }
    if (const Data& later = value["later"]; !later.isNull()) {
        const Data& parts = later.require("plays");
        if (!parts.isList()) parts.fail("expected a list of names of bound objects");
        std::vector<std::string> names, options;
        for (const Data& name : parts.items()) names.push_back(objectOf(name));
        options.push_back(fmt::format(".plays = {{{}}}", fmt::join(names, ", ")));
        options.push_back(".delay = " + floatLiteral(later.require("delay").as<float>()));
        // A back of false is left out just like a missing one.
        if (const Data& back = later["back"]; !back.isNull() && back.as<bool>()) options.emplace_back(".back = true");
        later.rejectUnknownKeys();
        fields.push_back(fmt::format(".later = {{{}}}", fmt::join(options, ", ")));
    }
    if (const Data& hint = value["hint"]; !hint.isNull()) fields.push_back(fmt::format(".hint = {}", hint.as<int>()));
    // Stays behind the lookups of the stage's keys, as the call is given no list of those that are
    // allowed.
    value.rejectUnknownKeys();
    return fmt::format("{{{}}}", fmt::join(fields, ", "));
}

/// A value of a mechanism's set-up for a field of type `type`: a bound object, a list of the binding, a number, a flag,
/// null, an enumerator of the type (`turn: Linear`, a word with a capital that names no object), a text that is no word
/// (`"0110"`), or a list or a map of fields of such values.
std::string setupValueOf(const Data& value, const std::string& type, const FieldFinder& fieldOf,
                         const std::set<std::string>& lists) {
    // The type is passed along as C++ text and grows with the depth. In DialCode::Setup the field
    // turn has the type decltype(DialCode::Setup::turn), so the word Linear there becomes
    // decltype(DialCode::Setup::turn)::Linear, with no need to know the enum's name.
    if (value.isNull()) return "nullptr";
    if (value.isFlag()) return value.as<bool>() ? "true" : "false";
    // A whole number stays an integer literal, which braces also accept for a float field if the
    // float can hold it exactly.
    if (value.isNumber()) return hasFraction(value) ? floatLiteral(value.as<float>()) : toText(value);
    if (value.isText()) {
        const std::string name = value.as<std::string>();
        if (name.empty() || !startsWord(name[0]) || !std::ranges::all_of(name, continuesWord))
            return stringLiteral(name);
        // The order of these tests decides what a word means: a list first, then a bound object,
        // and an enumerator only if no object has the name. An unknown word with a small first
        // letter reaches the last return and fails there with its place in the scene.
        if (lists.contains(name)) return name;
        if (!fieldOf.has(name) && std::isupper(static_cast<unsigned char>(name[0])))
            return fmt::format("{}::{}", type, toIdentifier(name));
        return fieldOf(name, value.source);
    }
    std::vector<std::string> items;
    if (value.isList()) {
        // The entries are values of the container's element type, which is what an enumerator
        // inside a list has to be qualified with.
        for (const Data& item : value.items())
            items.push_back(setupValueOf(item, type + "::value_type", fieldOf, lists));
    } else {
        for (const Data::Entry& entry : value.entries()) {
            const std::string field = toIdentifier(entry.key);
            const std::string fieldType = fmt::format("decltype({}::{})", type, field);
            items.push_back(fmt::format(".{} = {}", field, setupValueOf(entry.value, fieldType, fieldOf, lists)));
        }
    }
    return fmt::format("{{{}}}", fmt::join(items, ", "));
}

/// A member of the level made from its `Setup`: `dials: {DialCode: {dials: wheels, stops: 8}}` is `DialCode
/// dials{DialCode::Setup{.dials = wheels, .stops = 8}};`, the fields in the order of the type's.
std::string mechanismOf(const Binding::List& mechanism, const FieldFinder& fieldOf,
                        const std::set<std::string>& lists) {
    const Data& value = mechanism.value;
    // The map has exactly one entry, whose key is the type and whose value holds the fields. That
    // value must be a map even if it is empty.
    if (!value.isMap() || value.entries().size() != 1 || !value.entries()[0].value.isMap())
        value.fail("expected {Type: {the fields of its set-up}}");
    const std::string& type = value.entries()[0].key;
    // Colons are let through for qualified names. Only the characters are checked here; whether
    // the type exists is found when the header is compiled.
    if (type.empty() || !startsWord(type[0]) ||
        !std::ranges::all_of(type, [](char c) { return continuesWord(c) || c == ':'; }))
        value.fail(fmt::format("expected the name of a type, not '{}'", type));
    const std::string setup = type + "::Setup";
    const std::string fields = setupValueOf(value.entries()[0].value, setup, fieldOf, lists);
    return fmt::format("    {} {}{{{}{}}};\n", type, mechanism.name, setup, fields);
}

/// The items, given to the inventory with their pick-ups, and then the zoom areas with their cameras, in the order of
/// the file, where a tap on areas that overlap flies to the first.
std::string itemsAndZoomsOf(const Binding& binding, const FieldFinder& fieldOf) {
    std::vector<std::string> pickups, items;
    for (const auto& [item, pickup, source] : binding.items) {
        // Both lists grow together, so an item and its pick-up share a position. An item without a
        // pick-up puts nullptr there to keep the two in step.
        items.push_back(fieldOf(item, source));
        pickups.push_back(pickup.empty() ? "nullptr" : fieldOf(pickup, source));
    }
    std::string lines;
    if (!items.empty())
        lines += fmt::format("        initItems({{{}}}, {{{}}});\n", fmt::join(pickups, ", "), fmt::join(items, ", "));
    for (const auto& [area, written, source] : binding.zooms) {
        std::string camera = written;
        if (camera.empty()) {
            constexpr std::string_view ending = "Zoom";
            // For an area shorter than the ending this subtraction wraps round, so the value may
            // be used only after the size check in the next line.
            const size_t stem = area.size() - ending.size();
            if (area.size() > ending.size() && area.ends_with(ending)) {
                // Derives the camera from the area: "jigsawZoom" has the stem "jigsaw", which
                // gives "camjigsaw" and, with the letter at index 3 raised, "camJigsaw". An area
                // called just "Zoom" has no stem and must name its camera.
                camera = "cam" + area.substr(0, stem);
                camera[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(camera[3])));
            }
            if (camera.empty() || !fieldOf.has(camera))
                failAt(source, fmt::format("the zoom area '{}' has no camera named after it; expected {{{}: camera}}",
                                           area, area));
        }
        lines += fmt::format("        registerZoomArea({}, {});\n", fieldOf(area, source), fieldOf(camera, source));
    }
    return lines;
}

// Finds clashes here, where the message can point into the scene, instead of leaving them to the
// compiler of the written header.
void rejectSharedNames(const Binding& binding, const std::vector<std::string>& fields, const Families& families,
                       const Groups& groups) {
    std::set<std::string> taken;
    // The family lists come first because they have no source of their own. An object named
    // ButtonList beside Button0 is thus reported at the object.
    for (const auto& family : families) taken.insert(family.first);
    const auto claim = [&](const std::string& name, Data::Source source) {
        if (!taken.insert(name).second) failAt(source, fmt::format("the binding class has two members '{}'", name));
    };
    for (size_t k = 0; k < fields.size(); ++k) claim(fields[k], binding.objects[k].source);
    for (const Binding::Table& table : binding.tables) claim(table.name, table.value.source);
    for (const Binding::List& list : binding.lists) claim(list.name, list.value.source);
    for (const Binding::List& mechanism : binding.mechanisms) claim(mechanism.name, mechanism.value.source);
    for (const auto& [name, source] : groups.names) claim(name, source);
}

}  // namespace

// Shared by writeParts and bakeScene, so that the struct and the header's file name agree.
std::string partsClassOf(const Binding& binding) {
    return binding.className + "Parts";
}

// The constants hold the names of the fields and not the paths in the scene. They have the same
// identifiers as the binding's members, but are plain texts that need no level to be loaded.
std::string writeParts(const Binding& binding) {
    const std::vector<std::string> fields = fieldNames(binding);
    const Families families = familiesOf(fields);
    std::string members;
    for (const std::string& field : fields) {
        members += fmt::format("    static constexpr std::string_view {} = {};\n", field, stringLiteral(field));
    }
    for (const auto& [list, numbered] : families) {
        std::vector<std::string> names;
        for (const auto& member : numbered) names.push_back(stringLiteral(member.second));
        members += fmt::format("    static constexpr std::array<std::string_view, {}> {}{{{{{}}}}};\n", names.size(),
                               list, fmt::join(names, ", "));
    }
    // In this template, as in the one of writeBinding, doubled braces come out as single ones and
    // only {} takes an argument.
    return fmt::format(
        R"(// Written by the build from the level's scene file: the names of its objects, for its solution.
#pragma once

#include <array>
#include <string_view>

namespace hx {{

struct {} {{
{}}};

}}  // namespace hx
)",
        partsClassOf(binding), members);
}

std::string writeBinding(const Binding& binding) {
    const std::vector<std::string> fields = fieldNames(binding);
    const Families families = familiesOf(fields);
    const FieldFinder fieldOf(binding, fields);
    const Groups groups = groupsOf(binding, fields, families, fieldOf);
    // All members except those of sceneStages and the mechanisms' own struct are named by now, and
    // the check runs before any text is put together.
    rejectSharedNames(binding, fields, families, groups);

    std::string members, setUp;
    for (const auto& [name, value, hasPoint] : binding.tables) {
        // Decided once for the whole table, so that its entries share one type: [1, 2.5] becomes
        // std::array<float, 2> with 1.0f and 2.5f.
        const bool floats = hasPoint || hasFraction(value);
        members +=
            fmt::format("    static constexpr {} {} = {};\n", typeOf(value, floats), name, literalOf(value, floats));
    }
    for (size_t k = 0; k < fields.size(); ++k) {
        members += fmt::format("    static inline Ref<Element> {};\n", fields[k]);
        // The object is registered by its full path, while the member has the shorter field name.
        // These lines open initLevel, as everything after them reads the fields they assign.
        setUp += fmt::format("        {} = registerElement({});\n", fields[k], stringLiteral(binding.objects[k].path));
        if (!binding.objects[k].start.usable) setUp += fmt::format("        {}->usable = false;\n", fields[k]);
    }
    for (const auto& [list, numbered] : families) {
        std::vector<std::string_view> names;
        for (const auto& member : numbered) names.push_back(member.second);
        members += fmt::format("    static inline ElementList {};\n", list);
        setUp += fmt::format("        {} = gatherFamily({{{}}});\n", list, fmt::join(names, ", "));
    }
    members += groups.members;
    setUp += groups.setUp;
    // A loop of its own, since an object's area may be one that is registered after it.
    for (size_t k = 0; k < fields.size(); ++k) setUp += startOf(binding.objects[k], fields[k], fieldOf);
    for (const Binding::List& list : binding.lists) {
        const auto [member, value] = listOf(list, fieldOf);
        members += member;
        setUp += value;
    }
    setUp += itemsAndZoomsOf(binding, fieldOf);
    std::string stageHeader;
    if (!binding.stages.empty()) {
        std::vector<std::string> stages;
        // Stages refer to objects by their fields, so their assignment goes to the end of
        // initLevel.
        for (const Binding::List& stage : binding.stages) stages.push_back(stageOf(stage, fieldOf));
        stageHeader = "#include \"framework/SceneStage.h\"\n";
        members += "    static inline std::vector<SceneStage> sceneStages;\n";
        setUp += fmt::format("        sceneStages = {{{}}};\n", fmt::join(stages, ", "));
    }
    std::string mechanisms;
    if (!binding.mechanisms.empty()) {
        std::set<std::string> lists;
        // Mechanisms may name both the lists made from numbered fields and those written in the
        // scene, so both kinds are gathered before the first set-up is written.
        for (const auto& family : families) lists.insert(family.first);
        for (const Binding::List& list : binding.lists) lists.insert(list.name);
        stageHeader += "#include \"levels/cage/frame/Mechanisms.h\"\n";
        // This string hides the outer one of the same name, which is complete by now and goes into
        // the binding class at the end.
        std::string members;
        for (const Binding::List& mechanism : binding.mechanisms) members += mechanismOf(mechanism, fieldOf, lists);
        // Deriving from the binding lets the initializers use its static members by their plain
        // names. The mechanisms themselves are not static, so they take the values that those
        // members have when the level object is made.
        mechanisms = fmt::format(R"(
/// The parts of the rules that the scene sets up, made with the level after the binding: the level derives from it.
struct {}Mechanisms : {} {{
{}}};
)",
                                 binding.className, binding.className, members);
    }
    // The two kinds of text go to separate places: members into the struct as static inline
    // declarations, setUp into initLevel, which gives them their values. The mechanisms' struct
    // must follow the binding, its base class, and is empty text when the scene sets up none.
    return fmt::format(R"(// Written by the build from the level's scene file.
#pragma once

#include <array>
#include <string_view>

#include "framework/ButtonGroup.h"
#include "framework/LevelBase.h"
{}
namespace hx {{

struct {} : LevelBase {{
{}
    static void initLevel() {{
{}    }}

private:
    static ElementList gatherFamily(std::initializer_list<Element*> all) {{ return {{all.begin(), all.end()}}; }}
}};
{}
}}  // namespace hx
)",
                       stageHeader, binding.className, members, setUp, mechanisms);
}

}  // namespace hx::bake
