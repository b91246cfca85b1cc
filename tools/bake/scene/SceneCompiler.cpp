/*
 * Expands one scene or template into the flat list of objects, the animation, the binding and the
 * clues that make up a CompiledScene. A scene is first split into layers, its shells from the
 * innermost on and then its own file, and their object lists are merged before anything is built.
 * If it has a `root`, the puzzle is built from the same layers, and a walk over its children
 * records what is bound. Flattening comes last, because it moves the objects out of the trees that
 * the earlier steps read and point into.
 */
#include "SceneCompiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "ObjectBuilder.h"
#include "framework/AnimationSystem.h"

namespace hx::bake {
namespace {

// The scene's own `shell` is opened at depth 0, so sixteen shells may nest; one more is taken for
// a cycle.
constexpr int deepestShell = 16;
constexpr std::string_view definitionKeys[] = {"let", "finishes", "parts", "shells"};
// Together with the definition keys, these are the names that cannot be a path to an object under
// the root. A new key for scenes has to be listed here, or addPuzzle() takes it for an amendment.
constexpr std::string_view sceneKeys[] = {"root",       "binding", "shell", "with",    "tables",   "lists", "stages",
                                          "mechanisms", "items",   "zooms", "objects", "children", "sides", "params"};

bool isDefinitionKey(const Node& entry) {
    return std::ranges::count(definitionKeys, entry.key) > 0;
}

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> names;
    for (const auto name : std::views::split(path, '/')) {
        // Empty names are dropped, so "/a//b/" gives a and b.
        if (!name.empty()) names.emplace_back(name.begin(), name.end());
    }
    return names;
}

bool hasPoint(const Node& node) {
    // Looks at the text as written, because 2 and 2.0 evaluate to the same number. The ".." of a
    // range is not a decimal point.
    const bool pointed =
        !node.quoted && node.text.find('.') != node.text.npos && node.text.find("..") == node.text.npos;
    return pointed || std::ranges::any_of(node.items, hasPoint);
}

/// A list of names, each alone or with the one that goes with it: `[a, {b: c}]`.
std::vector<Binding::Pair> pairsOf(const Node* list) {
    std::vector<Binding::Pair> pairs;
    // A key that is left out is the same as an empty list.
    if (!list) return pairs;
    if (!list->isList()) list->fail("expected a list of names, each alone or as {name: other}");
    for (const Node& entry : list->elements()) {
        const Data::Source source{entry.file, entry.line};
        if (entry.isScalar()) {
            pairs.push_back({entry.text, "", source});
        } else if (entry.isMap() && entry.items.size() == 1 && entry.items[0].isScalar()) {
            pairs.push_back({entry.items[0].key, entry.items[0].text, source});
        } else {
            entry.fail("expected a name, or {name: other}");
        }
    }
    return pairs;
}

/// The number at the end of a puzzle root's name.
std::string levelNumber(const Node& root) {
    // For "Cage_51" the last character that is no digit is the underscore, which leaves "51". In a
    // name of digits alone the search gives npos, and npos + 1 wraps to 0, so the whole name is
    // taken.
    const std::string digits = root.text.substr(root.text.find_last_not_of("0123456789") + 1);
    // Six digits at most keep std::stoi in addPuzzle() within an int.
    if (digits.empty() || digits.size() > 6)
        root.fail("expected a name that ends in the level's number, as in Cage_51");
    return digits;
}

Data mapOf(std::string_view key, int value) {
    Data map = Data::map();
    map.set(key, value);
    return map;
}

// Good for one compilation, since finish() moves the result out.
class SceneCompiler {
public:
    SceneCompiler(const std::filesystem::path& path, const std::filesystem::path& assets)
        : library(assets), file(library.addScene(path)), builder(library, sides, file.file) {}

    CompiledScene compileScene() {
        // Has to come first: it fills `layers` and sets the library's globals, which the steps
        // below rely on.
        openShells();
        std::vector<Entry> objects;
        for (const Written& layer : layers) {
            if (const Node* more = layer.node->find("sides")) sides = overlay(sides, layer.at(*more).evaluate());
            if (const Node* list = layer.node->find("objects")) applyList(objects, layer.at(*list), Listing::Extends);
        }
        // Building waits until all layers are applied, because the scene's own list may still
        // extend what a shell has listed.
        for (const Entry& entry : objects) tops.push_back(builder.build(entry));
        if (const Node* root = file.find("root")) {
            addPuzzle(*root);
        } else {
            rejectPuzzleKeys();
        }
        return finish();
    }

    CompiledScene compileTemplate(const std::string& name) {
        const Scope scope = Scope().withAll(file.find("let"));
        library.setGlobals(scope);
        std::vector<Entry> objects;
        // A copy, so that the definitions can be removed without touching the library's node. The
        // entry below points at it, so it must live until build() has returned.
        Node keys = file;
        std::erase_if(keys.items, isDefinitionKey);
        if (const Node* list = file.find("objects")) {
            applyList(objects, {list, scope}, Listing::Extends);
            // A template stands for a single object, so an empty list is refused as well as a
            // longer one.
            if (objects.size() != 1) list->fail("expected one object in a template");
        } else {
            objects.push_back({.name = name, .layers = {{{&keys, scope}, {}}}});
        }
        tops.push_back(builder.build(objects[0]));
        return finish();
    }

private:
    Scope withOwnVariables(const Scope& outer) const {
        Scope scope = outer;
        for (const Node& entry : file.entries()) {
            // Runs in the order of the file, so an entry can use the ones above it. Tables count
            // as variables too, which describeClass() relies on to look up their values.
            if (entry.key == "let" || entry.key == "tables") scope = scope.withAll(&entry);
        }
        return scope;
    }

    /// Adds the shells under `user` to the layers, the innermost first, and returns the variables of them all.
    Scope openShell(const Written& user, int depth) {
        const Node* name = user.node->find("shell");
        if (!name) return {};
        if (depth == deepestShell) name->fail("the shell is built on itself");
        const Library::Definition shell = library.find(Library::Section::Shells, user.at(*name).evaluate());
        const Node* arguments = user.node->find("with");
        const Node* declared = shell.node->find("params");
        // An argument that the shell does not declare is an error, so a misspelt one does not go
        // unnoticed. A shell without `params` accepts no arguments.
        for (const Node& argument : arguments ? arguments->entries() : std::vector<Node>()) {
            if (declared && declared->find(argument.key)) continue;
            argument.fail(fmt::format("the shell '{}' has no parameter '{}'", shell.node->key, argument.key));
        }
        // Stacks the shell's variables on `outer`: first the `let` of its file, then its
        // parameters, then its own `let`, each able to use and hide those before. Arguments stay
        // tied to the scope of `user`, so they mean what they mean where they are written.
        const auto scopeOver = [&](const Scope& outer) {
            const auto given = [&](const std::string& key) -> std::optional<Written> {
                const Node* argument = arguments ? arguments->find(key) : nullptr;
                return argument ? std::optional(user.at(*argument)) : std::nullopt;
            };
            return withParameters(outer.withAll(shell.file->find("let")), *shell.node, *name, given)
                .withAll(shell.node->find("let"));
        };
        // The scope is made twice. The inner shell's name and arguments may use this shell's
        // parameters, so a first scope over nothing is needed to open it; the final one then lies
        // over the variables that the inner shell returns.
        const Scope scope = scopeOver(openShell({shell.node, scopeOver({})}, depth + 1));
        // Pushed after the recursive call, which is what puts the innermost shell first.
        layers.push_back({shell.node, scope});
        return scope;
    }

    void openShells() {
        // The same two passes as in openShell(): the file's variables alone serve to open the
        // shell, and are then laid over the shell's.
        const Scope shell = openShell({&file, withOwnVariables({})}, 0);
        const Scope own = withOwnVariables(shell);
        library.setGlobals(shell.over(own));
        // Must be the last layer, since describeClass() takes layers.back() for the scene's own
        // file.
        layers.push_back({&file, own});
        // A shell's layer finds its own variables first and then falls back to the scene's, so its
        // entries may use a name that just the scene defines.
        for (Written& layer : layers) layer.scope = layer.scope.over(own).with(bindsByDefault, true);
    }

    static bool isPath(const Node& entry) {
        return !isDefinitionKey(entry) && std::ranges::count(sceneKeys, entry.key) == 0;
    }

    void rejectPuzzleKeys() const {
        for (const Node& entry : file.entries()) {
            // Both need a puzzle root to apply to. `children` is tested by itself because it is
            // among the scene keys, so isPath() is false for it.
            if (!isPath(entry) && entry.key != "children") continue;
            entry.fail(fmt::format("unknown key '{}' in a scene without a 'root'", entry.key));
        }
    }

    void addPuzzle(const Node& name) {
        const std::string number = levelNumber(name);
        // Each layer's `children` become a map of their own, as those of any other object are.
        std::deque<Node> childLists;
        Entry root{.name = name.text, .layers = {{{&name, {}}, {}}}};
        for (const Written& layer : layers) {
            for (const Node& entry : layer.node->entries()) {
                // Here `root` may also be a map, which adds settings to the root object; as plain
                // text it adds no layer.
                if (entry.key == "root" && entry.isMap()) root.layers.push_back({layer.at(entry), {}});
                if (isPath(entry)) root.amendments.push_back({splitPath(entry.key), layer.at(entry)});
                if (entry.key != "children") continue;
                // The layers keep pointers to these nodes, and a deque leaves them in place as it
                // grows.
                childLists.push_back(
                    {.kind = Node::Kind::Map, .items = {entry}, .file = entry.file, .line = entry.line});
                root.layers.push_back({layer.at(childLists.back()), {}});
            }
        }
        BuiltObject& puzzle = tops.emplace_back(builder.build(root));
        puzzle.object.scripts.push_back({"LevelContainer", mapOf("levelId", std::stoi(number))});
        // Starts at the children, so the paths in the binding do not include the root's name.
        for (BuiltObject& child : puzzle.children) bind(child, "");
        // Waits for the end of the walk, because the object to follow may be registered later than
        // the one that follows it.
        for (const auto& [path, built] : latecomers) moveInBinding(path, *built);
        describeClass(number);
    }

    void describeClass(const std::string& number) {
        const Node* name = file.find("binding");
        // Without a `binding`, Cage_51 gets "LevelBase51"; "none" gives the empty name that stands
        // for no class.
        result.binding.className = !name ? "LevelBase" + number : name->text == "none" ? "" : name->text;
        if (const Node* lists = file.find("lists")) {
            for (const Node& list : lists->entries())
                result.binding.lists.push_back({list.key, layers.back().at(list).evaluate()});
        }
        if (const Node* stages = file.find("stages")) {
            for (const Node& stage : stages->entries())
                result.binding.stages.push_back({stage.key, layers.back().at(stage).evaluate()});
        }
        if (const Node* mechanisms = file.find("mechanisms")) {
            for (const Node& mechanism : mechanisms->entries())
                result.binding.mechanisms.push_back({mechanism.key, layers.back().at(mechanism).evaluate()});
        }
        result.binding.items = pairsOf(file.find("items"));
        result.binding.zooms = pairsOf(file.find("zooms"));
        const Node* tables = file.find("tables");
        if (!tables) return;
        for (const Node& table : tables->entries()) {
            // The lookup is not checked for null, because withOwnVariables() has put each table
            // into this scope under its key.
            result.binding.tables.push_back({table.key, *layers.back().scope.value(table.key), hasPoint(table)});
        }
    }

    void bind(BuiltObject& built, const std::string& prefix) {
        const std::string path = prefix + built.object.name;
        // Clues are recorded for unbound objects too.
        if (!built.clues.empty()) result.clues.objects.push_back({path, std::move(built.clues)});
        if (built.bound) {
            const int id = static_cast<int>(result.binding.objects.size());
            built.object.scripts.push_back({"LevelObjectId", mapOf("id", id)});
            result.binding.objects.push_back({path, built.source, built.lights, built.lightsSource, built.start});
            // Keeps the first object of each name. Comparing later ones with it is enough, since
            // clips on either side are refused.
            if (const auto [known, added] = boundByName.emplace(built.object.name, &built); !added) {
                rejectSharedTimeline(*known->second, built);
            }
            if (!built.boundAfter.isNull()) latecomers.emplace_back(path, &built);
            addTimeline(built);
        }
        for (BuiltObject& child : built.children) bind(child, path + "/");
    }

    void moveInBinding(const std::string& path, const BuiltObject& built) {
        auto& objects = result.binding.objects;
        const auto moved = std::ranges::find(objects, path, &Binding::Object::path);
        // Copied before the erase, which ends the life of the original. With the object gone from
        // the list, it cannot be found as its own leader.
        const Binding::Object moving = *moved;
        objects.erase(moved);
        const auto leader = built.boundAfter.as<std::string>();
        const auto place = std::ranges::find_if(objects, [&](const Binding::Object& object) {
            // Compares the last part of the path up to any '#', so "Room/Door#2" answers to
            // "Door". The first match counts. Of two objects that follow the same leader, the one
            // moved last ends up directly behind it.
            const std::string name = object.path.substr(object.path.rfind('/') + 1);
            return name.substr(0, name.find('#')) == leader;
        });
        if (place == objects.end()) failAt(built.source, fmt::format("no other bound object is named '{}'", leader));
        objects.insert(place + 1, moving);
    }

    static void rejectSharedTimeline(const BuiltObject& first, const BuiltObject& second) {
        // Timelines are filed under the bare name and not the path, so a name may be shared just
        // where no clips are involved.
        if (!first.timeline && !second.timeline) return;
        failAt(second.source, fmt::format("'{}' has clips, so it must be the only bound object of its name; see {}:{}",
                                          second.object.name, first.source.file, first.source.line));
    }

    void addTimeline(const BuiltObject& built) {
        if (!built.timeline) return;
        if (built.object.name.size() > AnimationSystem::NAME_SIZE)
            failAt(built.source, "the name is too long for clips");
        // Names and timelines run in parallel: the same index belongs to the same object.
        result.animation.names.push_back(built.object.name);
        result.animation.timelines.push_back(*built.timeline);
    }

    void flatten(BuiltObject& built, int parent) {
        // Code may register an object that the scene does not bind; the first of each name keeps its clips for that.
        const std::string& name = built.object.name;
        // Bound objects were dealt with in bind(), so they are skipped here, or their clips would
        // be added twice.
        if (!boundByName.contains(name) && std::ranges::count(result.animation.names, name) == 0) addTimeline(built);

        // Taken before the push, so it is this object's own index. Parents are therefore stored
        // ahead of their children.
        const int index = static_cast<int>(result.scene.objects.size());
        built.object.parent = parent;
        result.scene.objects.push_back(std::move(built.object));
        for (BuiltObject& child : built.children) flatten(child, index);
    }

    CompiledScene finish() {
        for (BuiltObject& top : tops) flatten(top, SceneFile::noParent);
        // Read at the end, when building has drawn on all the libraries that it needs.
        result.sources.assign(library.usedFiles().begin(), library.usedFiles().end());
        return std::move(result);
    }

    // Members are initialised in the order of declaration, and that order matters: `file` comes
    // out of `library`, and `builder` takes both as well as `sides`.
    Library library;
    const Node& file;
    Data sides;
    ObjectBuilder builder;
    std::vector<Written> layers;  ///< the shells from the innermost on, and last the scene's own file
    std::vector<BuiltObject> tops;
    // Points into the puzzle's tree, which must not gain or lose objects once bind() has run.
    std::map<std::string, const BuiltObject*> boundByName;
    std::vector<std::pair<std::string, const BuiltObject*>> latecomers;  ///< those with a `boundAfter`, by path
    CompiledScene result;
};

}  // namespace

void failAt(Data::Source source, std::string_view message) {
    throw DataError(fmt::format("{}:{}: {}", source.file, source.line, message));
}

CompiledScene compileScene(const std::filesystem::path& file, const std::filesystem::path& assets) {
    SceneCompiler compiler(file, assets);
    // The stem of "Cage_51.scene.yaml" is "Cage_51.scene", whose extension is ".scene". For a
    // template "lamp.yaml" the stem "lamp" becomes the object's name.
    return file.stem().extension() == ".scene" ? compiler.compileScene() : compiler.compileTemplate(file.stem());
}

}  // namespace hx::bake
