/*
 * Loads the libraries below `kit` and `screens` up front, indexes their entries by section and
 * name, and resolves names on demand. The index points into the parsed trees, which `files` keeps.
 * A name that two libraries define is stored twice and fails only when `find` is asked for it.
 * `addScene` comes after the libraries, since it erases what they hold under the scene's own
 * names.
 */
#include "Library.h"

#include <fmt/format.h>

#include <algorithm>

namespace hx::bake {
namespace {

namespace fs = std::filesystem;

struct SectionName {
    std::string_view key, singular;
};
// Indexed by the value of `Section`, so the rows must keep the order of that enum.
constexpr SectionName sectionNames[] = {{"finishes", "finish"}, {"parts", "part"}, {"shells", "shell"}};

std::set<fs::path> libraryFiles(const fs::path& assets) {
    std::set<fs::path> paths;
    for (const fs::path& folder : {assets / "kit", assets / "screens"}) {
        if (!fs::is_directory(folder)) continue;
        for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
            // `door.scene.yaml` has the stem `door.scene`, whose extension is `.scene`, so it is
            // passed over here; a scene comes in through `addScene`.
            if (path.extension() == ".yaml" && path.stem().extension() != ".scene") paths.insert(path);
        }
    }
    return paths;
}

}  // namespace

Library::Library(fs::path folder) : assets(std::move(folder)) {
    for (const fs::path& path : libraryFiles(assets)) {
        // A deque leaves its elements in place as it grows at the end, which the pointers in
        // `definitions` and `fileScopes` rely on.
        const Node& file = files.emplace_back(parseYaml(path));
        for (const Node& entry : file.entries()) {
            if (entry.key != "let" && std::ranges::count(sectionNames, entry.key, &SectionName::key) == 0) {
                entry.fail(fmt::format("expected 'let', 'finishes', 'parts' or 'shells', not '{}'", entry.key));
            }
        }
        index(file, false);
    }
}

const Node& Library::addScene(const fs::path& file) {
    scene = &files.emplace_back(parseYaml(file));
    index(*scene, true);
    used.insert(scene->file);
    return *scene;
}

void Library::index(const Node& file, bool hidesOthers) {
    for (Section section : {Section::Finishes, Section::Parts, Section::Shells}) {
        const Node* entries = file.find(sectionNames[static_cast<int>(section)].key);
        if (!entries) continue;
        for (const Node& entry : entries->entries()) {
            // The parser refuses a key given twice in one map, so this cannot drop an entry of the
            // file being indexed.
            if (hidesOthers) definitions[section].erase(entry.key);
            definitions[section].emplace(entry.key, Definition{&entry, &file});
        }
    }
}

Library::Definition Library::find(Section section, const Data& name) {
    const std::string_view kind = sectionNames[static_cast<int>(section)].singular;
    const std::string key = name.as<std::string>();
    const auto [first, end] = definitions[section].equal_range(key);
    if (first == end) {
        std::vector<std::string> known;
        for (const auto& entry : definitions[section]) known.push_back(entry.first);
        name.fail(fmt::format("unknown {} '{}'{}", kind, key, suggestion(key, known)));
    }
    if (const auto second = std::next(first); second != end) {
        second->second.node->fail(fmt::format("the {} '{}' is also at {}", kind, key, first->second.node->place()));
    }
    used.insert(first->second.file->file);
    return first->second;
}

Scope Library::scopeOf(const Definition& definition) {
    // The `let` of a file is worked out at the first request and then shared by its definitions.
    const auto [entry, added] = fileScopes.try_emplace(definition.file);
    if (added) entry->second = globals.withAll(definition.file->find("let"));
    return entry->second;
}

void Library::setGlobals(Scope scope) {
    globals = std::move(scope);
    // The cached scopes were built on the former globals, so they have to be built anew.
    fileScopes.clear();
}

void Library::checkPictures(const Data& settings) const {
    if (settings.isList()) {
        for (const Data& item : settings.items()) checkPictures(item);
    }
    if (!settings.isMap()) return;
    for (const Data::Entry& entry : settings.entries()) {
        checkPictures(entry.value);
        if ((entry.key != "picture" && entry.key != "texture") || !entry.value.isText()) continue;
        const std::string name = entry.value.as<std::string>();
        if (!name.empty() && !fs::exists(assets / "art" / (name + ".svg"))) {
            entry.value.fail(fmt::format("unknown picture '{0}': expected assets/art/{0}.svg", name));
        }
    }
}

}  // namespace hx::bake
