/*
 * Turns one SceneJob into files on disk. The scene is compiled in memory first, and its products
 * are then written through writeFileIfChanged. A depfile, if asked for, comes last and names the
 * sources that the scene was compiled from.
 */
#include "BakeScene.h"

#include <fmt/format.h>

#include "BindingWriter.h"
#include "ScriptCheck.h"
#include "engine/core/Files.h"
#include "framework/AnimationWriter.h"

namespace hx::bake {
namespace {

std::string escapedForDepfile(std::string_view path) {
    std::string escaped;
    for (char letter : path) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        if (letter == '$') escaped += '$';
        escaped += letter;
    }
    return escaped;
}

}  // namespace

void bakeScene(const SceneJob& job) {
    const CompiledScene compiled = compileScene(job.source, job.assetSources);
    // Runs before the first write, so a failure here leaves the earlier products as they were.
    if (!job.project.empty()) checkScripts(compiled.scene, std::array{job.project / "src", job.project / "tests"});
    if (const std::string& name = compiled.binding.className; !name.empty()) {
        writeFileIfChanged(job.headerFolder / (name + ".h"), asBytes(writeBinding(compiled.binding)));
        const std::string parts = partsClassOf(compiled.binding);
        writeFileIfChanged(job.headerFolder / (parts + ".h"), asBytes(writeParts(compiled.binding)));
    }
    if (!job.clues.empty()) writeFileIfChanged(job.clues, asBytes(compiled.clues.write()));
    if (!job.keyframes.empty()) writeFileIfChanged(job.keyframes, writeAnimation(compiled.animation));
    writeFileIfChanged(job.scene, compiled.scene.write());

    if (job.depfile.empty()) return;
    std::string rule = escapedForDepfile(job.scene.string()) + ":";
    for (const std::string& source : compiled.sources) rule += " " + escapedForDepfile(source);
    writeFileIfChanged(job.depfile, asBytes(rule + "\n"));
}

}  // namespace hx::bake
