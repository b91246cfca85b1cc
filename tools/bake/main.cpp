/*
 * Reads the command line of the scene baker and either bakes one scene into its products or prints
 * the tree that a scene expands to. Options come in pairs that fill a SceneJob, which goes to
 * bakeScene or, with --expand, to the local expand. A wrong command line ends with 2 and a failed
 * bake with 1.
 */
#include <fmt/core.h>

#include <map>
#include <string_view>

#include "bake/scene/BakeScene.h"
#include "bake/scene/SceneCompiler.h"
#include "bake/scene/TreeView.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage =
    "usage: bake --source FILE --assets FOLDER --scene FILE [--keyframes FILE] [--headers FOLDER] [--depfile FILE]\n"
    "            [--clues FILE] [--project FOLDER]\n"
    "       bake --expand (FILE | SCENE) [--assets FOLDER] [--project FOLDER]\n";

/// The file itself, or the one that defines the scene of that name under the project's sources.
fs::path sceneFile(const fs::path& given, const fs::path& project) {
    if (fs::is_regular_file(given)) return given;
    // The folders are searched in this order and the first match wins. Only the file's own name is
    // compared, so "Level6" finds Level6.scene.yaml at any depth.
    for (const char* folder : {"src", "assets/scenes", "tests"}) {
        // The directory iterator would throw on a folder that does not exist.
        if (!fs::is_directory(project / folder)) continue;
        for (const fs::path& path : fs::recursive_directory_iterator(project / folder)) {
            if (path.filename() == given.string() + ".scene.yaml") return path;
        }
    }
    throw std::runtime_error(fmt::format("no scene file is named '{}'", given.string()));
}

/// Prints the tree that a scene file expands to.
void expand(const hx::bake::SceneJob& job) {
    const fs::path project = job.project.empty() ? fs::current_path() : job.project;
    const fs::path assets = job.assetSources.empty() ? project / "assets" : job.assetSources;
    fmt::print("{}", hx::bake::describeTree(hx::bake::compileScene(sceneFile(job.source, project), assets).scene));
}

}  // namespace

/// Compiles one scene file or template; the build runs it (cmake/BakeScenes.cmake).
int main(int count, char** arguments) {
    hx::bake::SceneJob job;
    fs::path expanded;
    const std::map<std::string_view, fs::path*> options = {
        {"--source", &job.source},       {"--assets", &job.assetSources},  {"--scene", &job.scene},
        {"--keyframes", &job.keyframes}, {"--headers", &job.headerFolder}, {"--depfile", &job.depfile},
        {"--clues", &job.clues},         {"--project", &job.project},      {"--expand", &expanded}};
    int next = 1;
    // The loop stops at an unknown option or at one without a value, which leaves next short of
    // count. With "--source a --scene", count is 4 and next stays at 3, so the usage is printed.
    for (; next + 1 < count && options.contains(arguments[next]); next += 2) {
        *options.at(arguments[next]) = arguments[next + 1];
    }
    const bool expanding = !expanded.empty() && job.source.empty() && job.scene.empty();
    if (next != count || (!expanding && (job.source.empty() || job.assetSources.empty() || job.scene.empty()))) {
        fmt::print(stderr, usage);
        return 2;
    }
    try {
        if (expanding) {
            // Set before the call, so that the message in the catch below can name what was asked
            // for.
            job.source = expanded;
            expand(job);
        } else {
            hx::bake::bakeScene(job);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n    while baking {}\n", error.what(), job.source.string());
        return 1;
    }
}
