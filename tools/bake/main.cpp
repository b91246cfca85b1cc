#include <fmt/core.h>

#include <map>
#include <string_view>

#include "bake/scene/BakeScene.h"

namespace {

constexpr std::string_view usage =
    "usage: bake --source FILE --assets FOLDER --scene FILE [--keyframes FILE] [--headers FOLDER] [--depfile FILE]\n"
    "            [--clues FILE] [--project FOLDER]\n";

}  // namespace

/// Compiles one scene file or template; the build runs it (cmake/BakeScenes.cmake).
int main(int count, char** arguments) {
    hx::bake::SceneJob job;
    const std::map<std::string_view, std::filesystem::path*> options = {
        {"--source", &job.source},       {"--assets", &job.assetSources},  {"--scene", &job.scene},
        {"--keyframes", &job.keyframes}, {"--headers", &job.headerFolder}, {"--depfile", &job.depfile},
        {"--clues", &job.clues},         {"--project", &job.project}};
    int next = 1;
    for (; next + 1 < count && options.contains(arguments[next]); next += 2) {
        *options.at(arguments[next]) = arguments[next + 1];
    }
    if (next != count || job.source.empty() || job.assetSources.empty() || job.scene.empty()) {
        fmt::print(stderr, usage);
        return 2;
    }
    try {
        hx::bake::bakeScene(job);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n    while baking {}\n", error.what(), job.source.string());
        return 1;
    }
}
