/*
 * Gathers script names from the text of C++ sources, then fails on the first script of a scene
 * object whose name is not among them. The names of all the folders are collected before any
 * object is checked, so it does not matter which folder declares a script.
 */
#include "ScriptCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "Node.h"
#include "engine/core/Files.h"

namespace hx::bake {
namespace {

namespace fs = std::filesystem;

void addDeclaredScripts(std::string_view code, std::vector<std::string>& names) {
    constexpr std::string_view opening = "HX_SCRIPT(";
    for (size_t at = code.find(opening); at != std::string_view::npos; at = code.find(opening)) {
        // Cutting off the text up to and including the match makes the next search start behind
        // it; `HX_SCRIPT(Door)` yields `Door`.
        code.remove_prefix(at + opening.size());
        names.emplace_back(code.substr(0, code.find(')')));
    }
}

}  // namespace

void checkScripts(const SceneFile& scene, std::span<const fs::path> codeFolders) {
    std::vector<std::string> known;
    for (const fs::path& folder : codeFolders) {
        for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
            if (path.extension() == ".cpp")
                addDeclaredScripts(asText(readFile(path, Assets::LARGEST).value_or(Bytes{})), known);
        }
    }
    for (const SceneFile::Object& object : scene.objects) {
        for (const auto& [name, settings] : object.scripts) {
            if (std::ranges::count(known, name) == 0) {
                settings.fail(fmt::format("unknown script '{}'{}", name, suggestion(name, known)));
            }
        }
    }
}

}  // namespace hx::bake
